/*
 * Collects posted events and deals them out by frame. `BeginFrame` takes a batch from the queue,
 * clears the last frame's edges, applies the batch in order and only then tells a catcher of the
 * back key.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <utility>

#include "engine/core/Services.h"
#include "engine/input/BackKeyCatcher.h"
#include "engine/render/Screen.h"

Input& Input::Instance() { return Services::Get<Input>(); }

void Input::BeginFrame() {
    // A frame ends its events with the first release, so that what one tap sets off is under way before the next.
    auto end = std::ranges::find_if(_queued, [](const InputEvent& event) {
        return event.Kind == InputEvent::Type::PointerUp ||
               (event.Kind == InputEvent::Type::KeyUp && event.Key == Key::Escape);
    });
    // The release itself still belongs to this frame. Down, up, down, up thus takes two frames,
    // while a queue without a release is taken whole.
    if (end != _queued.end()) ++end;
    _events.assign(std::make_move_iterator(_queued.begin()), std::make_move_iterator(end));
    _queued.erase(_queued.begin(), end);
    _frame = {};
    for (const InputEvent& event : _events) Apply(event);
    // A catcher uses the release up, so `BackReleased` is false for the rest of the frame.
    if (!_backCatchers.empty() && std::exchange(_frame.BackReleased, false)) _backCatchers.back()->OnBack.Raise();
}

Vec2 Input::PointerPosition() const { return _frame.KeyPressed ? Vec2(Screen::Instance().Size().x / 2, 0) : _pointer; }

void Input::Apply(const InputEvent& event) {
    using enum InputEvent::Type;
    switch (event.Kind) {
        case PointerDown:
            _pointer = event.Position;
            _frame.PointerPressed = true;
            break;
        case PointerMove:
        case PointerUp: _pointer = event.Position; break;
        case KeyDown:
            _frame.BackPressed |= event.Key == Key::Escape;
            _frame.KeyPressed |= event.Key != Key::Escape && !KeyboardCaptured;
            break;
        case KeyUp: _frame.BackReleased |= event.Key == Key::Escape; break;
        case Wheel:
        case KeyRepeat:
        case Text: break;
    }
}
