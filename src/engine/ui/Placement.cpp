/*
 * Combines transforms, fading, hit blocking and clipping from a canvas down to a node. `Of` climbs
 * to the nearest canvas, and `OfChild` then adds one node at a time as the recursion returns;
 * `Covers` uses the result to test a screen point.
 */
#include "engine/ui/Placement.h"

#include <limits>

#include <glm/gtc/quaternion.hpp>
#include <glm/matrix.hpp>

#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

Placement Placement::Of(const Node& node) {
    if (const auto* canvas = node.Get<Canvas>()) return canvas->RootPlacement(Screen::Instance().Size());
    return (node.Parent() ? Of(*node.Parent()) : Placement{}).OfChild(node);
}

Placement Placement::OfChild(const Node& child) const {
    const auto* rect = child.Get<RectTransform>();
    const Vec2 anchor = rect ? glm::mix(rect->AnchorMin, rect->AnchorMax, rect->Pivot) : Vec2(0.5f);
    Mat4 local = glm::mat4_cast(child.LocalRotation());
    // Scales only the rotation columns; the position set next stays in the parent's units.
    for (int axis = 0; axis < 3; ++axis) local[axis] *= child.LocalScale()[axis];
    local[3] = Vec4(child.LocalPosition() + Vec3(Area.PointAt(anchor), 0), 1);

    Placement placed = *this;
    placed.ToScreen = ToScreen * local;
    placed.Area = rect ? rect->RectWithin(Area) : Rect{};
    if (const auto* group = child.Get<CanvasGroup>()) {
        // A group can only restrict what it inherits: an alpha of 0.5 inside another 0.5 gives
        // 0.25, and clips intersect.
        placed.Alpha *= group->Alpha;
        placed.BlocksHits &= group->BlocksHits;
        if (group->Clips)
            placed.Clip = Clip ? Clip->Intersection(placed.OnScreen(placed.Area)) : placed.OnScreen(placed.Area);
    }
    return placed;
}

std::optional<Vec2> Placement::ToLocal(Vec2 screenPoint) const {
    const glm::mat2 flat(ToScreen);
    // A node scaled to nothing or turned edge-on has no inverse.
    if (glm::determinant(flat) == 0) return std::nullopt;
    return glm::inverse(flat) * (screenPoint - Vec2(ToScreen[3]));
}

bool Placement::Covers(Vec2 screenPoint) const {
    const auto local = ToLocal(screenPoint);
    return local && Area.Contains(*local) && (!Clip || Clip->Contains(screenPoint));
}

Rect Placement::OnScreen(const Rect& local) const {
    constexpr float kFar = std::numeric_limits<float>::max();
    // Starts inside out, so that the first corner sets both ends.
    Rect box{Vec2(kFar), Vec2(-kFar)};
    for (const Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 0), Vec2(1, 1)}) {
        const Vec2 point = TransformPoint(ToScreen, {local.PointAt(corner), 0});
        box = {glm::min(box.Min, point), glm::max(box.Max, point)};
    }
    return box;
}
