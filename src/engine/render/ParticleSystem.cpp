/*
 * Simulates short-lived squares and submits them to the mesh pass. Each update runs Step, which
 * moves and ages the living particles, erases the expired ones and then passes the number now due
 * to Emit. FastForward runs the same Step repeatedly without waiting for frames. Positions are
 * kept in the space chosen by SimulationSpace, so Emit converts at birth for world particles,
 * while Submit converts at every draw for local ones.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/gl/MeshPass.h"
#include "engine/scene/Node.h"

namespace {

constexpr float kFastForwardStep = 0.1f;

float Draw(ParticleSystem::Range range) { return Random::Effects().Range(range.Min, range.Max); }

Vec3 DrawWithin(Vec3 extents) {
    return {Draw({-extents.x, extents.x}), Draw({-extents.y, extents.y}), Draw({-extents.z, extents.z})};
}

}  // namespace

void ParticleSystem::Emit(int count) {
    if (count <= 0) return;
    // Room for the steady flow and this burst, so that later frames allocate nothing; a torch's flame needs a
    // dozen, and the limit is for a storm.
    const auto steady = static_cast<size_t>(std::ceil(Rate * Lifetime.Max)) + 1;
    // With a rate of 10 and lifetimes up to 1 second, steady is 11, so a call for one particle
    // reserves 12 places.
    _particles.reserve(std::min(MaxParticles, std::max(steady, _particles.size()) + static_cast<size_t>(count)));
    const Mat4 toSimulation = SimulationSpace == Space::World ? Owner().LocalToWorld() : Mat4(1);
    for (int i = 0; i < count && _particles.size() < MaxParticles; ++i) {
        _particles.push_back({.Position = TransformPoint(toSimulation, DrawWithin(SpawnExtents)),
                              .Velocity = TransformVector(toSimulation, Velocity + DrawWithin(VelocitySpread)),
                              .Age = 0,
                              .Lifetime = Draw(Lifetime),
                              .Size = Draw(Size),
                              .Spin = glm::radians(Draw({-Spin, Spin}))});
    }
}

void ParticleSystem::FastForward(float seconds) {
    // Rounding up keeps every step within kFastForwardStep: 0.25 seconds become three steps of
    // about 0.083. Zero or less runs no step.
    const int steps = static_cast<int>(std::ceil(seconds / kFastForwardStep));
    for (int i = 0; i < steps; ++i) Step(seconds / static_cast<float>(steps));
}

void ParticleSystem::OnDisable() {
    Drawable::OnDisable();
    Clear();
}

void ParticleSystem::OnUpdate() { Step(Time::Delta()); }

void ParticleSystem::Step(float seconds) {
    for (Particle& particle : _particles) {
        particle.Age += seconds;
        particle.Velocity += Gravity * seconds;
        particle.Position += particle.Velocity * seconds;
    }
    // Erasing before emitting frees places under MaxParticles, and newborns stay at age 0 until
    // the next step.
    std::erase_if(_particles, [](const Particle& particle) { return particle.Age >= particle.Lifetime; });

    if (!Emitting) return;
    _owed += Rate * seconds;
    // At a rate of 10 and steps of 0.04 seconds, 0.4 is owed per step; the third reaches 1.2,
    // emits one and keeps 0.2. What Emit drops at the limit is not owed again.
    const int due = static_cast<int>(_owed);
    _owed -= static_cast<float>(due);
    Emit(due);
}

void ParticleSystem::Submit(MeshPass& pass, const Mat4& toWorld) const {
    if (_particles.empty()) return;
    const bool isLocal = SimulationSpace == Space::Local;
    const Mesh& mesh = *Mesh::Quad();
    // Only the length of the x axis counts as the node's scale. World particles keep their own
    // size, whatever the node's scale.
    const float scale = isLocal ? glm::length(Vec3(toWorld[0])) : 1;
    const Vec3 emitter = toWorld[3];

    for (const Particle& particle : _particles) {
        const float life = particle.Age / particle.Lifetime;
        Mat3 axes = pass.View().Axes * (particle.Size * SizeOverLife.Evaluate(life) * scale);
        // Multiplied on the right, the spin turns the square in its own plane before the view's
        // axes make it face the viewer.
        if (particle.Spin != 0) axes *= glm::mat3_cast(glm::angleAxis(particle.Spin * particle.Age, kAxisZ));
        Mat4 pose(axes);
        pose[3] = Vec4(isLocal ? TransformPoint(toWorld, particle.Position) : particle.Position, 1);
        pass.Add(mesh, 0, *Material, pose, ColorOverLife.Evaluate(life), &emitter);
    }
}
