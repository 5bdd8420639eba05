#include "ui/widgets/ButtonBehaviour.h"

#include "framework/sound/SoundsManager.h"

namespace {

constexpr float kDisabledTextAlpha = 0.5f;

}  // namespace

void ButtonBehaviour::SetInteractable(bool interactable) {
    ResolveTargets();
    if (interactable == TargetBtn->Interactable) return;
    TargetBtn->Interactable = interactable;

    const MaterialPtr look = interactable ? nullptr : DisabledMaterial;
    if (auto* image = TargetGO->Get<Image>(); image && AllowGreying) image->Material = look;
    if (ButtonText && AllowAlphaText) ButtonText->Color.a = interactable ? 1 : kDisabledTextAlpha;
    for (Image* image : Owner().GetAllInChildren<Image>()) image->Material = look;
}

void ButtonBehaviour::OnStart() {
    ResolveTargets();
    _initialScale = TargetGO->LocalScale();
}

void ButtonBehaviour::OnPointerDown(Vec2 /*position*/) {
    if (!Interactable()) return;
    if (PlayClickSound) SoundsManager::Instance().PlayClicSound();
    if (AnimatedPressed) TweenPressScale(*TargetGO, ScaleOnClick);
}

void ButtonBehaviour::OnPointerUp(Vec2 /*position*/) {
    if (Interactable()) TweenPressScale(*TargetGO, _initialScale);
}

void ButtonBehaviour::ResolveTargets() {
    if (TargetBtn && TargetGO) return;
    TargetBtn = Owner().Require<Button>();
    TargetGO = Owner();
}
