#include "engine/input/Input.h"

#include <utility>

#include "engine/core/Services.h"
#include "engine/input/BackKeyCatcher.h"
#include "engine/render/Screen.h"

Input& Input::Instance() { return Services::Get<Input>(); }

void Input::BeginFrame() {
    _events.swap(_queued);
    _queued.clear();
    _frame = {};
    for (const InputEvent& event : _events) Apply(event);
    if (!_backCatchers.empty() && std::exchange(_frame.BackReleased, false)) _backCatchers.back()->OnBack.Raise();
}

Vec2 Input::PointerPosition() const { return _frame.KeyPressed ? Vec2(Screen::Instance().Size().x / 2, 0) : _pointer; }

void Input::Apply(const InputEvent& event) {
    using enum InputEvent::Type;
    switch (event.Kind) {
        case PointerDown:
            _pointer = event.Position;
            _pointerHeld = _frame.PointerPressed = true;
            break;
        case PointerMove: _pointer = event.Position; break;
        case PointerUp:
            _pointer = event.Position;
            _pointerHeld = false;
            _frame.PointerReleased = true;
            break;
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
