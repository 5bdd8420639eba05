#pragma once

#include <optional>

#include "engine/render/Rect.h"
#include "engine/scene/Node.h"

/// A node's rectangle, anchored in its parent's, in canvas units with Y up.
/// The node's local position is the anchored position: how far the pivot lies from its anchor.
class RectTransform final : public Component {
public:
    /// The node's rectangle, which is added when it has none.
    static RectTransform& Of(Node& node);

    /// Fractions of the parent's rectangle. Where the two differ, this one stretches with its parent.
    Vec2 AnchorMin{0.5f};
    Vec2 AnchorMax{0.5f};
    /// The fraction of its own rectangle about which it turns and scales.
    Vec2 Pivot{0.5f};
    /// Its size, less the distance between its anchors.
    Vec2 SizeDelta{100};

    Vec2 AnchoredPosition() const { return Owner().LocalPosition(); }
    void SetAnchoredPosition(Vec2 position) { Owner().SetLocalPosition({position, Owner().LocalPosition().z}); }

    /// From the lower anchor to the bottom left corner, and from the upper anchor to the top right one.
    Vec2 OffsetMin() const { return AnchoredPosition() - SizeDelta * Pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + SizeDelta; }
    void SetOffsets(Vec2 min, Vec2 max);

    /// Worked out on demand, on inactive nodes too.
    Vec2 Size() const;
    /// Keeps the anchors.
    void SetSize(Vec2 size) { SizeDelta += size - Size(); }
    /// Around the pivot.
    Rect LocalRect() const { return RectOfSize(Size()); }
    Rect RectWithin(const Rect& parent) const {
        return RectOfSize(parent.Size() * (AnchorMax - AnchorMin) + SizeDelta);
    }

    /// How far the pivot lies from the parent's pivot.
    Vec2 PositionInParent() const;
    void SetPositionInParent(Vec2 position) { SetAnchoredPosition(AnchoredPosition() + position - PositionInParent()); }

    /// To pixels from the screen's bottom left.
    Mat4 LocalToScreen() const;
    /// Nothing when the rectangle has been scaled flat.
    std::optional<Vec2> ScreenToLocal(Vec2 point) const;

private:
    Rect RectOfSize(Vec2 size) const { return Rect::At(-Pivot * size, size); }
};
