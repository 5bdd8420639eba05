/*
 * Spawns one particle at a time from a timer, reusing idle ones before it copies a template.
 * ResetParticle gives the particle a new place, tilt and colour and starts tweens for colour,
 * scale and rise, all timed by ParticleLife. When the rise completes, the particle is deactivated
 * and returns to the idle list.
 */
#include "ui/widgets/effects/UIParticles.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/UiTweens.h"

namespace {

constexpr float kBirthScale = 0.5f, kSmallestPeak = 0.8f, kLargestPeak = 1.5f;
constexpr float kLargestTiltDegrees = 3.14f;

}  // namespace

void UIParticles::OnUpdate() {
    // The timer starts at the largest float and runs on while emission is off, so the very first
    // particle comes without a wait.
    if (_lastSpawn <= DelayBetweenParticles || !IsEmitting || ParticleObjects.empty()) {
        _lastSpawn += Time::Delta();
        return;
    }
    _lastSpawn = 0;
    Node& particle = TakeParticle();
    particle.SetActive(true);
    ResetParticle(particle);
}

Node& UIParticles::TakeParticle() {
    if (_particles.empty()) {
        // Advances before use: with three templates the copies come from 1, 2, 0.
        instanciateIdx = (instanciateIdx + 1) % ParticleObjects.size();
        return Owner().AddCopy(*ParticleObjects[instanciateIdx]);
    }
    Node& idle = *_particles.front();
    _particles.erase(_particles.begin());
    return idle;
}

void UIParticles::ResetParticle(Node& particle) {
    Random& random = Random::Effects();
    const RectTransform& area = RectTransform::Of(Owner());
    const Vec2 reach = glm::abs(area.OffsetMax() - area.OffsetMin()) * 0.5f;
    particle.SetLocalPosition({random.Range(-reach.x, reach.x), random.Range(-reach.y, reach.y), 0});
    particle.SetLocalScale({kBirthScale, kBirthScale, 1});
    particle.SetLocalRotation(Euler({0, 0, random.Range(0.f, kLargestTiltDegrees)}));

    // A life of 1 and a mid-life of 0.1 give 0.1 seconds to grow and 0.9 to fade.
    const float growing = ParticleLife * ParticleMidLife;
    const float fading = ParticleLife - growing;
    auto& graphic = particle.Require<Graphic>();
    graphic.Color = Color1;
    Tweens::Tint(graphic, Color2, growing);
    Tweens::Tint(graphic, Color3, fading).SetDelay(growing).SetEase(Ease::Linear);

    const float peak = random.Range(kSmallestPeak, kLargestPeak);
    Tweens::Scale(particle, {peak, peak, 1}, growing);
    Tweens::Scale(particle, {0, 0, 1}, fading).SetDelay(growing).SetEase(Ease::Linear);

    Tweens::Move(particle, {0, ParticleRise, 0}, ParticleLife)
        .SetRelative()
        .SetEase(Ease::InQuad)
        .OnComplete([self = Handle(this), &particle] {
            particle.SetActive(false);
            if (self) self->_particles.emplace_back(particle);
        });
}
