/*
 * Starts the browser with one end of a socket pair and a block of shared memory, which this side
 * maps for reading only. All of that must be ready before Spawn, because the child gets its
 * descriptors as it starts. This side's copies of them close when the constructor ends, while the
 * channel and the mapping last as long as the object.
 */
#include "engine/web/BrowserProcess.h"

#include <csignal>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Takes its reason from errno, so it suits only calls that report failure there.
void Require(bool succeeded, const char* step) {
    if (!succeeded) throw std::system_error(errno, std::generic_category(), step);
}

/// A descriptor to be handed to the browser, moved above the numbers that it will have there so that none collide.
class Handover {
public:
    // Were the pixels at 3, putting the socket there in the child would overwrite them before they
    // reached 4.
    explicit Handover(int descriptor) : _descriptor(fcntl(descriptor, F_DUPFD_CLOEXEC, WebProtocol::kPixelsFd + 1)) {
        close(descriptor);
        Require(_descriptor >= 0, "Opening a descriptor");
    }
    ~Handover() { close(_descriptor); }
    Handover(const Handover&) = delete;
    Handover& operator=(const Handover&) = delete;

    int Get() const { return _descriptor; }

private:
    int _descriptor;
};

int Spawn(std::string program, const Handover& socket, const Handover& pixels) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The standard streams may be somebody's protocol, so the browser gets only the log.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, STDERR_FILENO, STDOUT_FILENO);
    // The copies made by dup2 lack the close-on-exec flag, so these two survive the start of the
    // program.
    posix_spawn_file_actions_adddup2(&actions, socket.Get(), WebProtocol::kSocketFd);
    posix_spawn_file_actions_adddup2(&actions, pixels.Get(), WebProtocol::kPixelsFd);
    // Has to come after the copying, since it also closes the descriptors copied from.
    posix_spawn_file_actions_addclosefrom_np(&actions, WebProtocol::kPixelsFd + 1);

    pid_t id = 0;
    char* const arguments[] = {program.data(), nullptr};
    const int error = posix_spawn(&id, program.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns its error instead of setting errno, so Require would not do.
    if (error != 0) throw std::system_error(error, std::generic_category(), "Starting " + program);
    return id;
}

}  // namespace

BrowserProcess::BrowserProcess(const std::string& program) {
    int ends[2];
    Require(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) == 0, "Making a socket");
    _channel.emplace(ends[0]);
    const Handover socket(ends[1]);

    // Sealed, so that the browser cannot shrink it under the game.
    const Handover pixels(memfd_create("pimlo-webview", MFD_CLOEXEC | MFD_ALLOW_SEALING));
    Require(ftruncate(pixels.Get(), WebProtocol::kPixelsSize) == 0, "Sizing the shared memory");
    // Touching a mapped page past the end of a shortened file would raise SIGBUS.
    Require(fcntl(pixels.Get(), F_ADD_SEALS, F_SEAL_SHRINK) == 0, "Sealing the shared memory");
    _pixels = mmap(nullptr, WebProtocol::kPixelsSize, PROT_READ, MAP_SHARED, pixels.Get(), 0);
    Require(_pixels != MAP_FAILED, "Mapping the shared memory");

    // A constructor that throws gets no destructor call, so the mapping is undone by hand; the
    // channel and both descriptors clean up after themselves.
    try {
        _id = Spawn(program, socket, pixels);
    } catch (...) {
        munmap(_pixels, WebProtocol::kPixelsSize);
        throw;
    }
}

BrowserProcess::~BrowserProcess() {
    // It stores nothing, so there is nothing to wait for. Its helper processes follow it.
    kill(_id, SIGKILL);
    // Collects the killed child, which would otherwise stay behind as a zombie.
    waitpid(_id, nullptr, 0);
    munmap(_pixels, WebProtocol::kPixelsSize);
}

std::string BrowserProcess::DefaultProgram() {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename("pimlo-webview");
}

std::span<const uint8_t> BrowserProcess::Picture(int width, int height) const {
    // The limit keeps the span inside the mapping: 4096 by 4096 pixels of 4 bytes fill it exactly.
    const auto possible = [](int side) { return side > 0 && side <= WebProtocol::kMaxSide; };
    if (!possible(width) || !possible(height)) return {};
    return {static_cast<const uint8_t*>(_pixels), WebProtocol::kBytesPerPixel * width * height};
}
