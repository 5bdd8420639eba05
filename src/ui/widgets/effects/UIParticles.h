#pragma once

#include <limits>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/tween/Ease.h"

/// Lets copies of some images swell, rise and fade within its rectangle.
class UIParticles final : public Component {
public:
    /// Templates, used in turn.
    std::vector<Handle<Node>> ParticleObjects;
    float ParticleLife = 1;
    /// The share of its life for which a particle grows.
    float ParticleMidLife = 0.1f;
    float DelayBetweenParticles = 0.125f;
    float ParticleRise = 30;
    bool IsEmitting = false;
    Ease RiseEaseType = Ease::InQuad;
    // At birth, mid-life and death.
    Color Color1{1, 1, 1, 0};
    Color Color2{1, 1, 1, 1};
    Color Color3{1, 1, 1, 0};

private:
    void OnUpdate() override;

    Node& TakeParticle();
    void ResetParticle(Node& particle);

    float _lastSpawn = std::numeric_limits<float>::max();
    /// The idle ones.
    std::vector<Handle<Node>> _particles;
    size_t instanciateIdx = 0;
};
