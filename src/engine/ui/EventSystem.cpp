/*
 * Turns the frame's input events into calls on the handlers of UI nodes. A pointer event finds the
 * topmost graphic under it, then climbs to the nearest ancestor with a fitting handler, so a press
 * and a drag may go to different nodes. The pressed, dragged and hovered nodes are remembered from
 * press to release; keys and text go to the focused component instead. Handler calls are guarded
 * one by one, so one that throws does not keep the others from their event.
 */
#include "engine/ui/EventSystem.h"

#include <utility>

#include "engine/core/Logger.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace {

/// The share of the screen's width that a finger may slip before it drags.
constexpr float kDragThreshold = 0.02f;

template <class Handler>
Handler* AsLive(Component* component) {
    return component && component->IsLive() ? dynamic_cast<Handler*>(component) : nullptr;
}

/// The node of the topmost graphic there; null when there is none.
Node* HitTest(Vec2 position) {
    Node* top = nullptr;
    Canvas::WalkScreen([&](Node& node, const Placement& placement) {
        const auto* graphic = node.Get<Graphic>();
        if (!graphic || !graphic->IsLive() || !graphic->AcceptsHits || !placement.BlocksHits) return;
        // The walk runs from bottom to top, so the last match is the topmost.
        if (placement.Covers(position)) top = &node;
    });
    return top;
}

template <class Handler>
Node* NearestWith(Node* node) {
    for (; node; node = node->Parent()) {
        for (const auto& component : node->Components()) {
            if (AsLive<Handler>(component.get())) return node;
        }
    }
    return nullptr;
}

template <class Handler, class... Args>
void Send(const Node* node, void (Handler::*hook)(Args...), Args... args) {
    // By index: a handler may add components.
    for (size_t i = 0; node && i < node->Components().size(); ++i) {
        if (auto* handler = AsLive<Handler>(node->Components()[i].get()))
            Logger::Guard([&] { (handler->*hook)(args...); });
    }
}

}  // namespace

EventSystem& EventSystem::Instance() { return Services::Get<EventSystem>(); }

Node* EventSystem::PressTarget(Vec2 position) { return NearestWith<PointerHandler>(HitTest(position)); }

void EventSystem::Update() {
    if (_focus && !_focus->IsLive()) SetFocus(nullptr);
    Input& input = Input::Instance();
    input.KeyboardCaptured = _focus != nullptr;
    input.BeginFrame();
    for (const InputEvent& event : input.Events()) Logger::Guard([&] { Deliver(event); });
}

void EventSystem::Deliver(const InputEvent& event) {
    // Looked up for each event, so text that follows a press in the same frame already obeys the
    // focus that press changed.
    auto* typist = AsLive<KeyboardHandler>(_focus);
    using enum InputEvent::Type;
    switch (event.Kind) {
        case PointerDown: Press(event.Position); break;
        case PointerMove: Move(event.Position); break;
        case PointerUp: Release(event.Position); break;
        case Wheel: {
            const Vec2 pointer = Input::Instance().PointerPosition();
            // For a wheel event, the position field is handed on as the amount scrolled; the place
            // comes from the pointer.
            Send(NearestWith<DragHandler>(HitTest(pointer)), &DragHandler::OnWheel, pointer, event.Position);
            break;
        }
        case KeyDown:
        case KeyRepeat:
            if (typist && event.Key != Key::Escape) typist->OnKey(event.Key, event.Shift);
            break;
        case Text:
            if (typist) typist->OnText(event.Text);
            break;
        case KeyUp: break;
    }
}

void EventSystem::Press(Vec2 position) {
    // A second press while one is held first releases the old one, so each handler that got a down
    // also gets its up.
    CancelPress();
    Node* hit = HitTest(position);
    _held = true;
    _pressPosition = position;
    _pressed = NearestWith<PointerHandler>(hit);
    _dragged = NearestWith<DragHandler>(hit);
    // Done before the down is sent, so that the pressed handler can take the focus itself.
    if (_focus && &_focus->Owner() != _pressed) SetFocus(nullptr);
    Hover(_pressed, position);
    Send(_pressed, &PointerHandler::OnPointerDown, position);
}

void EventSystem::Move(Vec2 position) {
    if (!_held) return;
    Hover(PressTarget(position), position);
    if (!_dragged) return;

    if (!_dragging) {
        // When one node takes the press and another the drag, such as a button inside a scrolling
        // list, the finger must slip more than 2% of the screen's width to drag: 21.6 on a width
        // of 1080. With no such rival, any movement starts the drag.
        const bool contested = _pressed && _pressed != _dragged;
        const float threshold = contested ? kDragThreshold * Screen::Instance().Size().x : 0;
        if (glm::distance(position, _pressPosition) <= threshold) return;
        _dragging = true;
        // The press ends here without a click, since release finds no pressed node any more.
        if (contested) Send(std::exchange(_pressed, nullptr), &PointerHandler::OnPointerUp, position);
        // Begins at the place of the press, so the first drag step below also covers the distance
        // slipped so far.
        Send(_dragged, &DragHandler::OnBeginDrag, _pressPosition);
    }
    Send(_dragged, &DragHandler::OnDrag, position);
}

void EventSystem::Release(Vec2 position) {
    // Settled before any handler runs, as the up handler may move or hide nodes.
    const Handle<Node> clicked = _pressed && PressTarget(position) == _pressed ? _pressed : nullptr;
    _held = false;
    Send(std::exchange(_pressed, nullptr), &PointerHandler::OnPointerUp, position);
    Send(clicked, &PointerHandler::OnPointerClick, position);
    if (std::exchange(_dragging, false)) Send(_dragged, &DragHandler::OnEndDrag, position);
    _dragged = nullptr;
    Hover(nullptr, position);
}

void EventSystem::CancelPress() {
    // Handlers are given this as their position, so they can't take it for a place that was
    // touched.
    const Vec2 nowhere(-1);
    if (_held) Release(nowhere);
}

void EventSystem::Hover(Node* node, Vec2 position) {
    if (node == _hovered) return;
    // The new node is stored before either call, so a handler that leads back here sees the
    // current state.
    Send(std::exchange(_hovered, node), &PointerHandler::OnPointerExit, position);
    Send(node, &PointerHandler::OnPointerEnter, position);
}

void EventSystem::SetFocus(Component* component) {
    if (component == _focus) return;
    Component* previous = std::exchange(_focus, component);
    // Not limited to live components, because a disabled one must still hear that it lost the
    // focus.
    if (auto* loser = dynamic_cast<KeyboardHandler*>(previous)) Logger::Guard([&] { loser->OnFocusChanged(false); });
    if (auto* winner = dynamic_cast<KeyboardHandler*>(component)) Logger::Guard([&] { winner->OnFocusChanged(true); });
}
