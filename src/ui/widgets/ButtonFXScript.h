#pragma once

#include <string>

#include "engine/ui/Button.h"
#include "ui/widgets/PressScale.h"

/// Shrinks the graphic of the button on its node under the finger, and plays a sound of its own at the click.
class ButtonFXScript final : public Component, public PointerHandler {
public:
    enum class VisualEffect { ScaleDown, None };

    static constexpr const char* kDefaultSound = "Sound/SoundFX/button_click";

    std::string _soundPathEffect = kDefaultSound;
    VisualEffect _visualEffect = VisualEffect::ScaleDown;
    Vec3 _scaleOnClick = kPressedScale;

    void PlaySound();

private:
    void OnStart() override;
    void OnPointerDown(Vec2 /*position*/) override { ScaleTo(_scaleOnClick); }
    void OnPointerUp(Vec2 /*position*/) override { ScaleTo(_initialScale); }

    void ScaleTo(Vec3 scale);

    Handle<Button> _button;
    Handle<Node> _targetGO;
    Vec3 _initialScale{1};
};
