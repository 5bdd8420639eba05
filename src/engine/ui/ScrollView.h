#pragma once

#include "engine/ui/Handlers.h"
#include "engine/ui/RectTransform.h"

/// Scrolls its content up and down by drag and wheel, with inertia. A clipping `CanvasGroup` hides the rest.
class ScrollView final : public Component, public DragHandler {
public:
    /// Hangs by its top edge from the top of its parent, which is the window onto it.
    Handle<RectTransform> Content;
    /// Canvas units a second that it creeps on by itself after being shown, until the player takes over.
    float AutoScrollSpeed = 0;

    /// From 0 at the top to `Range()` at the end.
    float Offset() const { return Content->AnchoredPosition().y; }
    void SetOffset(float offset);
    float Range() const;

private:
    void OnEnable() override;
    void OnUpdate() override;

    void OnBeginDrag(Vec2 position) override;
    void OnDrag(Vec2 position) override;
    void OnEndDrag(Vec2 /*position*/) override { _dragging = false; }
    void OnWheel(Vec2 position, Vec2 notches) override;

    float LocalY(Vec2 position) const;

    /// The offset less the pointer's height, which a drag keeps constant.
    float _grip = 0;
    float _lastOffset = 0;
    float _velocity = 0;
    bool _dragging = false;
    bool _touched = false;
};
