#pragma once

#include <optional>

#include "engine/render/Rect.h"

class Node;

/// Where a UI node ends up on the screen, and what it inherits from the nodes above it.
struct Placement {
    /// Works it out from the node's canvas down.
    static Placement Of(const Node& node);
    Placement OfChild(const Node& child) const;

    /// Ignores Z, so that a button scaled flat in depth is still hit. Nothing when it has no area.
    std::optional<Vec2> ToLocal(Vec2 screenPoint) const;
    bool Covers(Vec2 screenPoint) const;
    /// The box around `local` on the screen.
    Rect OnScreen(const Rect& local) const;

    /// To pixels from the screen's bottom left.
    Mat4 ToScreen{1};
    /// In its own space; a node without a rectangle is a point at its parent's centre.
    Rect Area;
    /// In pixels.
    std::optional<Rect> Clip;
    float Alpha = 1;
    bool BlocksHits = true;
};
