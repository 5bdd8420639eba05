/*
 * Starts Xvfb as a child process, learns its display number through a pipe and points DISPLAY at
 * it until destruction.
 */
#include "support/VirtualDisplay.h"

#include <csignal>
#include <cstdlib>
#include <stdexcept>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

VirtualDisplay::VirtualDisplay() {
    int ready[2];
    if (pipe2(ready, O_CLOEXEC) != 0 || (_process = fork()) < 0) throw std::runtime_error("Cannot start a process");
    if (_process == 0) {
        // Ends Xvfb even if the test process dies without running the destructor.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // The copy made by dup2 lacks the close-on-exec flag, so this end alone survives into
        // Xvfb.
        dup2(ready[1], STDOUT_FILENO);
        dup2(open("/dev/null", O_WRONLY), STDERR_FILENO);
        execlp("Xvfb", "Xvfb", "-displayfd", "1", "-screen", "0", "1280x1024x24", "-noreset", nullptr);
        _exit(EXIT_FAILURE);
    }
    // While the parent held a write end, the read below would never see the end of the pipe if
    // Xvfb failed to start.
    close(ready[1]);

    // It picks a free number, and tells it once it takes connections.
    std::string name = ":";
    for (char digit = 0; read(ready[0], &digit, 1) == 1 && digit != '\n';) name += digit;
    close(ready[0]);
    if (name == ":") throw std::runtime_error("Xvfb did not start; see scripts/setup");

    if (const char* display = std::getenv("DISPLAY")) _previous = display;
    setenv("DISPLAY", name.c_str(), 1);
    setenv("GDK_BACKEND", "x11", 1);
}

VirtualDisplay::~VirtualDisplay() {
    _previous ? setenv("DISPLAY", _previous->c_str(), 1) : unsetenv("DISPLAY");
    kill(_process, SIGTERM);
    // Collects the ended child, which would otherwise stay behind as a zombie.
    waitpid(_process, nullptr, 0);
}
