#include "game/look/SceneryParticles.h"

#include "engine/render/ParticleSystem.h"
#include "game/run/GamePlayScript.h"

void SceneryParticles::OnUpdate() {
    auto& particles = Owner().Require<ParticleSystem>();
    const bool belongs = _run->CurrentBG == _scenery;
    if (particles.Emitting == belongs) return;
    particles.Emitting = belongs;

    // During a run the weather changes by degrees; on a new track it has changed already.
    if (_run->Hero()._playerCurrentSegment > 0) return;
    particles.Clear();
    if (belongs) particles.FastForward(particles.Lifetime.Max);
}
