/*
 * Tracks whether the pointer holds the button, swaps the image's override sprite to match, and
 * raises the click event only while the button is interactable.
 */
#include "engine/ui/Button.h"

void Button::SetSprites(SpritePtr up, SpritePtr pressed) {
    if (Image* target = Target()) target->Sprite = std::move(up);
    PressedSprite = std::move(pressed);
}

// Ends a press cut short by disabling, so the button does not come back looking pressed.
void Button::OnDisable() { OnPointerUp({}); }

void Button::OnPointerDown(Vec2 /*position*/) {
    _held = true;
    ShowPressed(true);
}

void Button::OnPointerUp(Vec2 /*position*/) {
    _held = false;
    ShowPressed(false);
}

void Button::OnPointerClick(Vec2 /*position*/) {
    if (Interactable) OnClick.Raise();
}

Image* Button::Target() {
    if (!TargetGraphic) TargetGraphic = Owner().Get<Image>();
    return TargetGraphic;
}

void Button::ShowPressed(bool pressed) {
    if (Image* target = Target()) target->OverrideSprite = pressed && Interactable ? PressedSprite : nullptr;
}
