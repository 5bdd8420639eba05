#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/Handlers.h"

/// Carries each frame's input to the handlers on the screen.
class EventSystem {
public:
    static EventSystem& Instance();

    /// For the frame loop: opens the frame's input and delivers it.
    void Update();
    /// Ends a press that is under way without a click.
    void CancelPress();

    /// The node whose pointer handlers a press at that pixel would reach; null for none.
    static Node* PressTarget(Vec2 position);

    /// Gives the keyboard to a component that is a `KeyboardHandler`, or to none.
    /// It loses it when it is disabled or something else is pressed.
    void SetFocus(Component* component);
    Component* Focus() const { return _focus; }

private:
    void Deliver(const InputEvent& event);
    void Press(Vec2 position);
    void Move(Vec2 position);
    void Release(Vec2 position);
    void Hover(Node* node, Vec2 position);

    Handle<Node> _pressed;
    Handle<Node> _hovered;
    Handle<Node> _dragged;
    Handle<Component> _focus;
    Vec2 _pressPosition{};
    bool _held = false;
    bool _dragging = false;
};
