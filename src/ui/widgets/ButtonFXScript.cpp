/*
 * Scales the button's target graphic on press and release, and plays a sound through the button's
 * own click event.
 */
#include "ui/widgets/ButtonFXScript.h"

#include "framework/sound/SoundManager.h"

void ButtonFXScript::OnStart() {
    _button = Owner().Require<Button>();
    _targetGO = _button->TargetGraphic->Owner();
    // Taken from the graphic's node, which need not be the button's.
    _initialScale = _targetGO->LocalScale();
    _button->OnClick.Subscribe(*this, [this] { PlaySound(); });
}

void ButtonFXScript::ScaleTo(Vec3 scale) {
    // `_button` is unset until `OnStart`, so an earlier press does nothing.
    if (_button && _button->Interactable && _visualEffect == VisualEffect::ScaleDown)
        TweenPressScale(*_targetGO, scale);
}

void ButtonFXScript::PlaySound() {
    if (!_button || !_button->Interactable) return;
    // A path that was cleared falls back to the default sound.
    if (_soundPathEffect.empty()) _soundPathEffect = kDefaultSound;
    SoundManager::instance().PlaySound(_soundPathEffect);
}
