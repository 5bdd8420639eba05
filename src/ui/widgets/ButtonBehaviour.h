#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/widgets/PressScale.h"

/// Makes a button click and shrink under the finger, and turn grey while it can't be used.
class ButtonBehaviour final : public Component, public PointerHandler {
public:
    MaterialPtr DisabledMaterial;
    bool PlayClickSound = true;
    bool AnimatedPressed = true;
    /// Its own node's when either is unset.
    Handle<Button> TargetBtn;
    Handle<Node> TargetGO;
    Vec3 ScaleOnClick = kPressedScale;
    Handle<Text> ButtonText;
    bool AllowAlphaText = true;
    bool AllowGreying = true;

    bool Interactable() const { return (TargetBtn ? *TargetBtn : Owner().Require<Button>()).Interactable; }
    void SetInteractable(bool interactable);

private:
    void OnStart() override;
    void OnDisable() override;
    void OnPointerDown(Vec2 position) override;
    void OnPointerUp(Vec2 position) override;

    void ResolveTargets();

    Vec3 _initialScale{1};
    bool _shrunk = false;
};
