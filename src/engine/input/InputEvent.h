#pragma once

#include <string>

#include "engine/core/Math.h"

/// The keys that have a meaning of their own; all others are `Other`. Escape is a phone's back key.
enum class Key { Other, Escape, Enter, Tab, Backspace, Delete, Left, Right, Up, Down, Home, End, Paste };

/// One thing that the player did, as the window or a test reports it.
struct InputEvent {
    enum class Type { PointerDown, PointerMove, PointerUp, Wheel, KeyDown, KeyRepeat, KeyUp, Text };

    Type Kind = Type::PointerMove;
    /// The pointer in pixels from the screen's bottom left; for the wheel, its notches with Y away from the player.
    Vec2 Position{};
    ::Key Key = ::Key::Other;
    bool Shift = false;
    std::string Text;
};
