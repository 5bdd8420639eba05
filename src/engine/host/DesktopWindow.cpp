/*
 * Runs the game's frame loop in an SDL window and fits an upright picture into it. Each turn
 * handles the waiting events first, which may post input, resize the picture, change the
 * background state or ask to quit; then it updates, draws and sleeps until the next frame is due.
 * `FitScreen` sets the window's size, density and picture together, and both drawing and pointer
 * positions depend on them.
 */
#include "engine/host/DesktopWindow.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include <SDL.h>

#include "engine/Runtime.h"
#include "engine/host/DesktopKeys.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"

namespace {

using Type = InputEvent::Type;

constexpr float kWidestAspect = 3.f / 4;
constexpr int kSmallestWidth = 270, kSmallestHeight = 480;
// Stands in for a rate of zero or less, by which a second could not be divided.
constexpr int kDefaultFrameRate = 60;

}  // namespace

DesktopWindow::DesktopWindow(const char* title)
    : _window(GlWindow::Open(title, Screen::Instance().Width, Screen::Instance().Height)) {
    SDL_SetWindowMinimumSize(_window->Sdl(), kSmallestWidth, kSmallestHeight);
    FitScreen();
}

void DesktopWindow::SetIcon(Bitmap icon) {
    // The surface borrows the bitmap's pixels, so `icon` has to live until it is freed. SDL keeps
    // a copy for the window.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.Pixels().data(), icon.Width(), icon.Height(), 32,
                                                              icon.Width() * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(_window->Sdl(), surface);
    SDL_FreeSurface(surface);
}

void DesktopWindow::Run(Runtime& runtime) {
    using namespace std::chrono;
    const Host& host = Host::Instance();
    auto nextFrame = steady_clock::now();
    for (PumpEvents(runtime); !host.QuitRequested; PumpEvents(runtime)) {
        if (runtime.IsInBackground()) {
            // Given null, SDL leaves the event in the queue, where `PumpEvents` then finds it.
            SDL_WaitEvent(nullptr);
            continue;
        }
        runtime.Update();
        Present();
        runtime.EndFrame();

        // A late frame is not made up for by hurrying the next ones.
        const int rate = host.TargetFrameRate > 0 ? host.TargetFrameRate : kDefaultFrameRate;
        // At 60 frames a second one is due every 16.7 ms. A frame that takes 10 ms sleeps for the
        // other 6.7; one that takes 30 moves the due time to now and does not sleep.
        nextFrame = std::max(nextFrame + nanoseconds(1s) / rate, steady_clock::now());
        std::this_thread::sleep_until(nextFrame);
    }
}

void DesktopWindow::PumpEvents(Runtime& runtime) {
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event, runtime);
}

void DesktopWindow::Present() {
    // The wish converts to 0 or 1, so it differs from the initial -1 and the first call sets the
    // interval.
    if (const int wanted = Host::Instance().VerticalSync; wanted != _swapInterval) {
        SDL_GL_SetSwapInterval(_swapInterval = wanted);
    }
    Renderer& renderer = Renderer::Instance();
    // Once the loading screen is up, a slow frame is not seen.
    if (_framesShown == 1) renderer.WarmUp();
    // The count stops at 2, so the warm-up runs in the second call alone.
    _framesShown = std::min(_framesShown + 1, 2);
    renderer.DrawToWindow(_picture, _size);
    SDL_GL_SwapWindow(_window->Sdl());
}

void DesktopWindow::Handle(const SDL_Event& event, Runtime& runtime) {
    Input& input = Input::Instance();
    // Quit and window events come before the background test, since regaining focus is what ends
    // that state.
    if (event.type == SDL_QUIT) Host::Instance().QuitRequested = true;
    if (event.type == SDL_WINDOWEVENT) HandleWindowEvent(event.window.event, runtime);
    // What happens while the game is away must not all arrive at its return; but a held button has to come up.
    if (runtime.IsInBackground() && event.type != SDL_MOUSEBUTTONUP) return;

    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            input.Post({event.button.state == SDL_PRESSED ? Type::PointerDown : Type::PointerUp,
                        ToScreen(event.button.x, event.button.y)});
            break;
        case SDL_MOUSEMOTION: input.Post({Type::PointerMove, ToScreen(event.motion.x, event.motion.y)}); break;
        case SDL_MOUSEWHEEL: input.Post({Type::Wheel, {event.wheel.preciseX, event.wheel.preciseY}}); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (const auto key = GameKeyEvent(event.key)) input.Post(*key);
            break;
        case SDL_TEXTINPUT: input.Post({.Kind = Type::Text, .Text = event.text.text}); break;
        default: break;
    }
}

void DesktopWindow::HandleWindowEvent(int change, Runtime& runtime) {
    switch (change) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: FitScreen(); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: runtime.SetInBackground(false); break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            EventSystem::Instance().CancelPress();
            runtime.SetInBackground(true);
            break;
        case SDL_WINDOWEVENT_EXPOSED:
            // The loop draws no frames in the background, so an uncovered window is redrawn here.
            if (runtime.IsInBackground()) Present();
            break;
        default: break;
    }
}

void DesktopWindow::FitScreen() {
    glm::ivec2 pixels, points;
    SDL_GL_GetDrawableSize(_window->Sdl(), &pixels.x, &pixels.y);
    SDL_GetWindowSize(_window->Sdl(), &points.x, &points.y);
    // At least one pixel each way, as the width is divided by below for the points and the picture
    // must not be empty.
    _size = glm::max(pixels, 1);
    _pixelsPerPoint = _size.x / static_cast<float>(std::max(points.x, 1));

    // A window of 1920 by 1080 pixels gets a picture 810 wide that starts at 555. One narrower
    // than 3:4 is filled and has no bars.
    const float width = std::min(_size.x, std::ceil(_size.y * kWidestAspect));
    _picture = Rect::At({std::floor((_size.x - width) / 2), 0}, {width, _size.y});
    Screen::Instance() = {static_cast<int>(width), static_cast<int>(_size.y)};
}

Vec2 DesktopWindow::ToScreen(int x, int y) const {
    // SDL counts points from the top left. The half aims at a point's centre: with two pixels to a
    // point and the picture above, (300, 0) becomes (601, 1) from the top and (46, 1079) on the
    // screen. A click on the left bar gives a negative x.
    const Vec2 fromTop = (Vec2(x, y) + 0.5f) * _pixelsPerPoint;
    return Vec2(fromTop.x, _size.y - fromTop.y) - _picture.Min;
}
