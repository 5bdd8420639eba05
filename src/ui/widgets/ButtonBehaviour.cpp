/*
 * Plays a click and shrinks the target on press, restores it on release, and changes materials and
 * text alpha when the button is switched on or off. Presses count only while the button is
 * interactable. `_shrunk` carries a press over to `OnDisable`, which undoes it if no release came.
 */
#include "ui/widgets/ButtonBehaviour.h"

#include <utility>

#include "framework/sound/SoundsManager.h"

namespace {

constexpr float kDisabledTextAlpha = 0.5f;

}  // namespace

void ButtonBehaviour::SetInteractable(bool interactable) {
    ResolveTargets();
    // The look is touched only when the state really changes.
    if (interactable == TargetBtn->Interactable) return;
    TargetBtn->Interactable = interactable;

    // A null material takes the grey look off again.
    const MaterialPtr look = interactable ? nullptr : DisabledMaterial;
    if (auto* image = TargetGO->Get<Image>(); image && AllowGreying) image->Material = look;
    if (ButtonText && AllowAlphaText) ButtonText->Color.a = interactable ? 1 : kDisabledTextAlpha;
    for (Image* image : Owner().GetAllInChildren<Image>()) image->Material = look;
}

void ButtonBehaviour::OnStart() {
    ResolveTargets();
    // Read once, before a press can shrink the target; releases go back to this scale.
    _initialScale = TargetGO->LocalScale();
}

// A button that is hidden under the finger never hears the release.
void ButtonBehaviour::OnDisable() {
    if (!std::exchange(_shrunk, false) || !TargetGO) return;
    // The tween has to end first, or it could overwrite the scale set next.
    Tweens::Kill(*TargetGO);
    TargetGO->SetLocalScale(_initialScale);
}

void ButtonBehaviour::OnPointerDown(Vec2 /*position*/) {
    if (!Interactable()) return;
    if (PlayClickSound) SoundsManager::Instance().PlayClicSound();
    // Stays false when presses aren't animated, so `OnDisable` then leaves the scale alone.
    _shrunk = AnimatedPressed;
    if (AnimatedPressed) TweenPressScale(*TargetGO, ScaleOnClick);
}

void ButtonBehaviour::OnPointerUp(Vec2 /*position*/) {
    if (!Interactable()) return;
    _shrunk = false;
    TweenPressScale(*TargetGO, _initialScale);
}

void ButtonBehaviour::ResolveTargets() {
    if (TargetBtn && TargetGO) return;
    TargetBtn = Owner().Require<Button>();
    TargetGO = Owner();
}
