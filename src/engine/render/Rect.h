/*
 * Stores two corners and derives everything else from them on demand. Nothing forces Min below
 * Max, so a rectangle may be inverted, which counts as empty.
 */
#pragma once

#include "engine/core/Math.h"

/// An axis-aligned rectangle.
struct Rect {
    Vec2 Min{};
    Vec2 Max{};

    static Rect At(Vec2 corner, Vec2 size) { return {corner, corner + size}; }

    Vec2 Size() const { return Max - Min; }
    float Width() const { return Max.x - Min.x; }
    float Height() const { return Max.y - Min.y; }
    Vec2 Centre() const { return (Min + Max) * 0.5f; }
    /// The point at the given fractions of the width and the height.
    Vec2 PointAt(Vec2 fractions) const { return Min + Size() * fractions; }
    bool IsEmpty() const { return Max.x <= Min.x || Max.y <= Min.y; }
    // All four edges are inside, so rectangles that share an edge both contain its points.
    bool Contains(Vec2 point) const {
        return point.x >= Min.x && point.y >= Min.y && point.x <= Max.x && point.y <= Max.y;
    }
    bool Contains(const Rect& other) const { return Contains(other.Min) && Contains(other.Max); }
    Rect Grown(float margin) const { return {Min - margin, Max + margin}; }
    // Rectangles that do not meet give an inverted one: 0 to 2 and 3 to 5 yield Min 3 and Max 2,
    // which IsEmpty reports.
    Rect Intersection(const Rect& other) const { return {glm::max(Min, other.Min), glm::min(Max, other.Max)}; }

    bool operator==(const Rect&) const = default;
};
