#pragma once

#include <vector>

#include "engine/animation/Curve.h"
#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

/// Many small squares that face the viewer and are born, fly and fade in game time, drawn in one call.
class ParticleSystem final : public Drawable {
public:
    /// World particles stay behind when the emitter moves; local ones move with it.
    enum class Space { Local, World };
    struct Range {
        float Min, Max;
    };

    MaterialPtr Material = std::make_shared<::Material>(::Material{.Lit = false});
    Space SimulationSpace = Space::Local;
    size_t MaxParticles = 256;

    bool Emitting = true;
    /// Particles a second.
    float Rate = 10;
    /// Half the size of the box, in the node's space, in which they are born.
    Vec3 SpawnExtents{0};
    Range Lifetime{1, 1};
    Range Size{0.2f, 0.2f};
    /// In the node's space; each axis strays by up to its spread.
    Vec3 Velocity{0};
    Vec3 VelocitySpread{0};
    /// In the simulation's space.
    Vec3 Gravity{0};
    /// The fastest spin, in degrees a second.
    float Spin = 0;

    // Over a life from 0 to 1. Alpha shows only with a blended material.
    Curve<float> SizeOverLife{{0, 1}};
    Curve<Color> ColorOverLife{{0, kWhite}};

    void Emit(int count);
    void FastForward(float seconds);
    void Clear() { _particles.clear(); }
    size_t Count() const { return _particles.size(); }

    void Submit(MeshPass& pass, const Mat4& toWorld) const override;

private:
    struct Particle {
        Vec3 Position, Velocity;
        float Age, Lifetime, Size, Spin;
    };

    void OnDisable() override;
    void OnUpdate() override;

    void Step(float seconds);

    std::vector<Particle> _particles;
    /// The fraction of a particle that the rate still owes.
    float _owed = 0;
};
