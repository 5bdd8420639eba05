#pragma once

#include "engine/scene/Component.h"

class Animator;
class Text;

/// The screen that shows while the SDK starts.
class LoadingMenu final : public Component {
public:
    Handle<Animator> LoadingAnimationController;
    Handle<Text> FakeTitle;

    void PlayLoadingAnim();
    void StopLoadingAnim();

private:
    void OnEnable() override;
};
