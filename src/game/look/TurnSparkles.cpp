#include "game/look/TurnSparkles.h"

#include <utility>

#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "game/run/GamePlayScript.h"

namespace {

constexpr int kSparkles = 12;

}  // namespace

void TurnSparkles::OnUpdate() {
    const HeroState& hero = Run->Hero();
    const bool turned = std::exchange(_wasGoingRight, hero._playerGoingRight) != hero._playerGoingRight;
    // A death throws the hero around too, and a new track faces it forward before it has a block.
    if (!turned || hero._playerIsDead || !hero._currentBlock) return;
    Owner().SetWorldPosition(Run->MainCharacter->WorldPosition());
    Owner().Require<ParticleSystem>().Emit(kSparkles);
    Ripple->Play("Show");
}
