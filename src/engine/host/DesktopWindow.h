#pragma once

#include <memory>

#include "engine/render/Bitmap.h"
#include "engine/render/Rect.h"
#include "engine/render/gl/GlWindow.h"

class Runtime;
union SDL_Event;

/// The game's window: a phone's screen on the desktop, with the mouse for a finger and Escape for the back key.
/// Install it as a service before anything is drawn, so that its context outlives the renderer.
class DesktopWindow {
public:
    /// Throws when there is no display or no OpenGL ES 3.
    explicit DesktopWindow(const char* title);

    void SetIcon(Bitmap icon);

    /// Runs frames at the pace that the game asks for, until it quits or the window is closed.
    void Run(Runtime& runtime);

    /// Draws the screen and shows it, as `Run` does in each frame.
    void Present();

private:
    void PumpEvents(Runtime& runtime);
    void Handle(const SDL_Event& event, Runtime& runtime);
    void HandleWindowEvent(int change, Runtime& runtime);
    void FitScreen();
    Vec2 ToScreen(int x, int y) const;

    std::unique_ptr<GlWindow> _window;
    /// In pixels, of which a dense display has several to a point.
    Vec2 _size{};
    float _pixelsPerPoint = 1;
    /// The part of the window between the black bars.
    Rect _picture;
    int _swapInterval = -1;
    int _framesShown = 0;
};
