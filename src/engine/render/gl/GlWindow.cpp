#include "engine/render/gl/GlWindow.h"

#include <stdexcept>

#include <SDL.h>
#include <fmt/core.h>

namespace {

constexpr const char* kNoDisplay = "No display was found. Start the game from a desktop session, or set DISPLAY.";

}  // namespace

GlWindow::GlWindow() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(kNoDisplay);
}

GlWindow::~GlWindow() {
    if (_context) SDL_GL_DeleteContext(_context);
    if (_window) SDL_DestroyWindow(_window);
    SDL_Quit();
}

std::unique_ptr<GlWindow> GlWindow::Open(const char* title, int width, int height) {
    // Left to itself, SDL would fall back to a driver without a screen, where the game would run unseen.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11",
                            SDL_HINT_DEFAULT);
    std::unique_ptr<GlWindow> window(new GlWindow);

    // On a small desktop the window shrinks and keeps its shape.
    if (SDL_Rect desktop; SDL_GetDisplayUsableBounds(0, &desktop) == 0 && desktop.h < height) {
        const int fitted = desktop.h * 9 / 10;
        width = width * fitted / height;
        height = fitted;
    }
    window->CreateContext(title, width, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    return window;
}

std::unique_ptr<GlWindow> GlWindow::OpenOffscreen() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Nobody polls this window's events, so a signal must end the process as usual.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    std::unique_ptr<GlWindow> window(new GlWindow);
    window->CreateContext("", 1, 1, SDL_WINDOW_HIDDEN);
    return window;
}

bool GlWindow::AnyIsOpen() { return SDL_WasInit(SDL_INIT_VIDEO) && SDL_GL_GetCurrentContext(); }

void GlWindow::CreateContext(const char* title, int width, int height, unsigned flags) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    _window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_OPENGL | flags);
    if (_window) _context = SDL_GL_CreateContext(_window);
    if (!_context) {
        throw std::runtime_error(fmt::format(
            "OpenGL ES 3 is not available ({}). Install a graphics driver, or libgl1-mesa-dri.", SDL_GetError()));
    }
}

#ifdef __SANITIZE_ADDRESS__
// The graphics driver and D-Bus keep some blocks for good. They must stay loaded for the leak check to name them.
extern "C" int dlclose(void* /*library*/) { return 0; }
extern "C" const char* __lsan_default_suppressions() { return "leak:_dri.so\nleak:libdbus\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
// What the checker takes from calls to `__tls_get_addr` of the driver's libraries may be half written when it stops
// the threads at exit, and it crashes on that; their static TLS and every stack are still read.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
#endif
