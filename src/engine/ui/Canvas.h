#pragma once

#include "engine/render/Overlay.h"
#include "engine/render/UiMesh.h"
#include "engine/ui/Placement.h"
#include "engine/ui/RectTransform.h"

/// The root of a tree of UI nodes, which it draws in tree order: graphics, and models too.
/// It fills the screen, and is never smaller than its reference size on either axis.
class Canvas final : public Overlay {
public:
    /// Makes the node a canvas.
    static Canvas& AddTo(Node& node, int sortOrder = 0);

    Vec2 ReferenceSize{1080, 1920};

    /// In canvas units.
    Vec2 Size() const;
    Placement RootPlacement(Vec2 targetSize) const;

    /// Calls `visit(node, placement)` for every active node, from the bottom one to the top one.
    template <class Visitor>
    void Walk(Vec2 targetSize, Visitor&& visit) const {
        Walk(Owner(), RootPlacement(targetSize), visit);
    }
    /// The same across all the canvases of the screen.
    static void WalkScreen(const std::function<void(Node&, const Placement&)>& visit);

    void Draw(const OverlayTarget& target) override;
    /// When one of its graphics, wholly opaque, covers the whole screen, as a loading screen's backdrop does.
    bool HidesAllBelow(Vec2 targetSize) const override;

private:
    static bool HasCover(const Node& node, const Placement& placement, Vec2 targetSize);

    template <class Visitor>
    static void Walk(Node& node, const Placement& placement, Visitor& visit) {
        visit(node, placement);
        for (size_t i = 0; i < node.ChildCount(); ++i) {
            Node& child = node.Child(i);
            if (child.IsActive() && !child.Get<Canvas>()) Walk(child, placement.OfChild(child), visit);
        }
    }

    float ScaleFor(Vec2 targetSize) const;

    UiMesh _scratch;
};
