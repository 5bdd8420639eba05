#pragma once

#include "engine/ui/Button.h"

/// Moves a button's label down with the face of the button while the finger holds it.
class AnimButtonTexts final : public Component, public PointerHandler {
public:
    Vec2 OriginPoz{0};
    Vec2 AnimPoz{0};
    Handle<RectTransform> TextToAnimate;
    /// Its own node's when unset.
    Handle<Button> TargetButton;
    bool isHolding = false;

private:
    void OnEnable() override { Hold(false); }
    void OnPointerDown(Vec2 /*position*/) override { Hold(true); }
    void OnPointerUp(Vec2 /*position*/) override { Hold(false); }
    void OnPointerEnter(Vec2 position) override;
    void OnPointerExit(Vec2 /*position*/) override { MoveLabel(OriginPoz); }

    void Hold(bool holding);
    void MoveLabel(Vec2 position);
};
