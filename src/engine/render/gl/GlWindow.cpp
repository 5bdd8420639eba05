#include "engine/render/gl/GlWindow.h"

#include <stdexcept>
#include <string_view>
#include <system_error>
#include <thread>

#include <SDL.h>
#include <dlfcn.h>
#include <fmt/core.h>

#include "engine/core/Heap.h"

namespace {

constexpr const char* kNoDisplay = "No display was found. Start the game from a desktop session, or set DISPLAY.";

/// SDL spends a while opening the X display on this thread, and then loads the graphics driver, which takes as long
/// again. This loads the driver meanwhile, on a connection of its own, so that SDL finds it loaded. It only saves
/// time: if anything here fails, SDL does all of it as before, and reports what went wrong.
class DriverLoader {
public:
    DriverLoader() {
        const char* drivers = SDL_GetHint(SDL_HINT_VIDEODRIVER);
        if (!drivers || !std::string_view(drivers).starts_with("x11")) return;
        _x11 = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
        if (!_x11) return;
        const auto initThreads = Function<int()>(_x11, "XInitThreads");
        _openDisplay = Function<void*(const char*)>(_x11, "XOpenDisplay");
        _closeDisplay = Function<int(void*)>(_x11, "XCloseDisplay");
        // Two threads speak X from here on; this must come before any other call into the library.
        if (!initThreads || !_openDisplay || !_closeDisplay || !initThreads()) return;
        try {
            _thread = std::jthread([this] { Load(); });
        } catch (const std::system_error&) {
            // No thread to spare: SDL loads the driver itself.
        }
    }

    // The driver stays loaded: SDL's connection holds it too by now.
    ~DriverLoader() {
        if (_thread.joinable()) _thread.join();
        if (_display) _closeDisplay(_display);
        if (_gl) dlclose(_gl);
        if (_x11) dlclose(_x11);
        // What the second screen held is free now; the heap gives back such pages only when asked.
        Heap::GiveBackFreePages();
    }

    DriverLoader(const DriverLoader&) = delete;
    DriverLoader& operator=(const DriverLoader&) = delete;

private:
    template <typename Signature>
    static Signature* Function(void* library, const char* name) {
        return reinterpret_cast<Signature*>(dlsym(library, name));
    }

    void Load() {
        _gl = dlopen("libGL.so.1", RTLD_NOW | RTLD_LOCAL);
        if (!_gl) return;
        // Asking for the screen's extensions makes the GL library load the driver for that screen.
        const auto extensions = Function<const char*(void*, int)>(_gl, "glXQueryExtensionsString");
        const auto defaultScreen = Function<int(void*)>(_x11, "XDefaultScreen");
        if (!extensions || !defaultScreen) return;
        _display = _openDisplay(nullptr);
        if (_display) extensions(_display, defaultScreen(_display));
    }

    void* _x11 = nullptr;
    void* _gl = nullptr;
    void* (*_openDisplay)(const char*) = nullptr;
    int (*_closeDisplay)(void*) = nullptr;
    void* _display = nullptr;
    std::jthread _thread;
};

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
    const DriverLoader driver;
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
