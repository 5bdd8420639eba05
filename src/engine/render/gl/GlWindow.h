#pragma once

#include <memory>

struct SDL_Window;

/// An SDL window with a current OpenGL ES 3 context. Failures throw with a line that tells the user what to do.
class GlWindow {
public:
    static std::unique_ptr<GlWindow> Open(const char* title, int width, int height);
    /// A context that needs no display, for drawing into render textures.
    static std::unique_ptr<GlWindow> OpenOffscreen();
    static bool AnyIsOpen();

    ~GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    SDL_Window* Sdl() const { return _window; }

private:
    GlWindow();
    void CreateContext(const char* title, int width, int height, unsigned flags);

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
};
