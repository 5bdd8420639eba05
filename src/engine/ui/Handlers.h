#pragma once

#include <string_view>

#include "engine/input/InputEvent.h"

// What a component can inherit in order to hear of the player. An event goes from the topmost graphic under the pointer
// to the nearest node at or above it that has a handler of that kind. Positions are pixels from the bottom left.

class PointerHandler {
public:
    virtual void OnPointerDown(Vec2 /*position*/) {}
    /// Goes to the node that took the press, wherever the pointer is by then.
    virtual void OnPointerUp(Vec2 /*position*/) {}
    /// After the release, when that was over the same node.
    virtual void OnPointerClick(Vec2 /*position*/) {}
    /// The mouse counts as a finger: it is over something only while it is down.
    virtual void OnPointerEnter(Vec2 /*position*/) {}
    virtual void OnPointerExit(Vec2 /*position*/) {}

protected:
    ~PointerHandler() = default;
};

/// A drag that starts on another node, such as a button in a list, ends that node's press without a click.
class DragHandler {
public:
    virtual void OnBeginDrag(Vec2 /*position*/) {}
    virtual void OnDrag(Vec2 /*position*/) {}
    virtual void OnEndDrag(Vec2 /*position*/) {}
    virtual void OnWheel(Vec2 /*position*/, Vec2 /*notches*/) {}

protected:
    ~DragHandler() = default;
};

/// Hears the keyboard while it has the focus (`EventSystem::SetFocus`).
class KeyboardHandler {
public:
    virtual void OnText(std::string_view text) = 0;
    /// A key went down or repeats; never the back key.
    virtual void OnKey(Key key, bool shift) = 0;
    virtual void OnFocusChanged(bool /*focused*/) {}

protected:
    ~KeyboardHandler() = default;
};
