#pragma once

#include "engine/animation/Animator.h"

/// The coins that tumble in the reward popup.
class Reward3DController final : public Component {
public:
    Handle<Animator> AnimController;

    void Replay() { AnimController->Play("Reward_Appear"); }
};
