#pragma once

#include "engine/scene/Component.h"

class Animator;
class GamePlayScript;

/// Bursts its node's particles at the hero's feet at each turn, as the corner's tile lights up.
class TurnSparkles final : public Component {
public:
    Handle<GamePlayScript> Run;
    Handle<Animator> Ripple;

private:
    void OnUpdate() override;

    bool _wasGoingRight = true;
};
