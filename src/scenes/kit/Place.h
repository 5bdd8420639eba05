#pragma once

#include "engine/core/Math.h"

/// Where a rectangle lies in its parent. Its pivot is always its centre, so it scales and turns in place.
struct Place {
    Vec2 AnchorMin;
    Vec2 AnchorMax;
    Vec2 Position;
    Vec2 SizeDelta;
};

/// Places, in canvas units; the screen is at least 1080 x 1920, and grows on one axis. Sprites are drawn at 6 units a
/// pixel, so multiples of 6 look sharpest. `x` and `y` run right and up from the parent's centre line; `in`, `down` and
/// `up` are gaps to the parent's edges.
namespace At {

/// Keeps `gap` to the parent's edges on the side of `anchor`.
inline Place Anchored(Vec2 anchor, Vec2 gap, Vec2 size) {
    const Vec2 inward = 1.f - 2.f * anchor;
    const Vec2 direction = inward + 1.f - glm::abs(inward);
    return {anchor, anchor, gap * direction + inward * size * 0.5f, size};
}

inline Place Centre(float x, float y, float width, float height) {
    return Anchored({0.5f, 0.5f}, {x, y}, {width, height});
}
inline Place Top(float x, float down, float width, float height) {
    return Anchored({0.5f, 1}, {x, down}, {width, height});
}
inline Place Bottom(float x, float up, float width, float height) {
    return Anchored({0.5f, 0}, {x, up}, {width, height});
}
inline Place Left(float in, float y, float width, float height) {
    return Anchored({0, 0.5f}, {in, y}, {width, height});
}
inline Place Right(float in, float y, float width, float height) {
    return Anchored({1, 0.5f}, {in, y}, {width, height});
}
inline Place TopLeft(float in, float down, float width, float height) {
    return Anchored({0, 1}, {in, down}, {width, height});
}
inline Place TopRight(float in, float down, float width, float height) {
    return Anchored({1, 1}, {in, down}, {width, height});
}
inline Place BottomLeft(float in, float up, float width, float height) {
    return Anchored({0, 0}, {in, up}, {width, height});
}
inline Place BottomRight(float in, float up, float width, float height) {
    return Anchored({1, 0}, {in, up}, {width, height});
}

/// All of the parent but for these margins.
inline Place Fill(float left, float bottom, float right, float top) {
    return {{0, 0}, {1, 1}, Vec2(left - right, bottom - top) * 0.5f, -Vec2(left + right, bottom + top)};
}
inline Place Fill(float margin = 0) { return Fill(margin, margin, margin, margin); }

/// As wide as the parent but for `margin` at either side.
inline Place TopBand(float down, float height, float margin = 0) {
    return {{0, 1}, {1, 1}, {0, -down - height / 2}, {-2 * margin, height}};
}
inline Place BottomBand(float up, float height, float margin = 0) {
    return {{0, 0}, {1, 0}, {0, up + height / 2}, {-2 * margin, height}};
}

}  // namespace At
