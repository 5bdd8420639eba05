/*
 * Derives a node's size and position from its anchors and its parent's rectangle, and leaves
 * screen conversion to `Placement`, which climbs the tree afresh at each call.
 */
#include "engine/ui/RectTransform.h"

#include "engine/ui/Canvas.h"

namespace {

Rect ParentRect(const Node& node) {
    const auto* parent = node.Parent() ? node.Parent()->Get<RectTransform>() : nullptr;
    return parent ? parent->LocalRect() : Rect{};
}

}  // namespace

RectTransform& RectTransform::Of(Node& node) {
    auto* existing = node.Get<RectTransform>();
    return existing ? *existing : node.Add<RectTransform>();
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    SizeDelta = max - min;
    // `SizeDelta` has to be set first: offsets of 10 and 50 give a size of 40 and, with a pivot of
    // 0.5, a position of 30.
    SetAnchoredPosition(min + SizeDelta * Pivot);
}

Vec2 RectTransform::Size() const {
    if (const auto* canvas = Owner().Get<Canvas>()) return canvas->Size();
    const Vec2 stretch = AnchorMax - AnchorMin;
    // Anchors at 0.25 and 0.75 in a parent 200 wide, with a `SizeDelta` of -20, give 80. Without
    // stretch the parent is not asked.
    return stretch == Vec2(0) ? SizeDelta : ParentRect(Owner()).Size() * stretch + SizeDelta;
}

Vec2 RectTransform::PositionInParent() const {
    return ParentRect(Owner()).PointAt(glm::mix(AnchorMin, AnchorMax, Pivot)) + AnchoredPosition();
}

Mat4 RectTransform::LocalToScreen() const { return Placement::Of(Owner()).ToScreen; }

std::optional<Vec2> RectTransform::ScreenToLocal(Vec2 point) const { return Placement::Of(Owner()).ToLocal(point); }
