#include <csignal>
#include <cstdio>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/prctl.h>

#include "webview/Browser.h"

namespace {

int Fail(const char* reason) {
    std::fprintf(stderr, "pimlo-webview: %s\n", reason);
    return 1;
}

}  // namespace

int main() {
    using namespace WebProtocol;

    // The closing socket ends the browser too, but only this also ends one that hangs.
    prctl(PR_SET_PDEATHSIG, SIGKILL);

    void* pixels = mmap(nullptr, kPixelsSize, PROT_READ | PROT_WRITE, MAP_SHARED, kPixelsFd, 0);
    if (pixels == MAP_FAILED) return Fail("this program is started by the game");
    for (const int descriptor : {kSocketFd, kPixelsFd}) fcntl(descriptor, F_SETFD, FD_CLOEXEC);

    // The game counts in real pixels, and no screen reader can reach an off-screen window.
    g_setenv("GDK_SCALE", "1", TRUE);
    g_setenv("NO_AT_BRIDGE", "1", TRUE);
    g_setenv("WEBKIT_A11Y_BUS_ADDRESS", "", TRUE);
    // Characters arrive already composed by the game's own window.
    g_setenv("GTK_IM_MODULE", "gtk-im-context-simple", TRUE);
    if (!gtk_init_check(nullptr, nullptr)) return Fail("there is no display");

    const Browser browser(kSocketFd, {static_cast<uint8_t*>(pixels), kPixelsSize});
    gtk_main();
    return 0;
}
