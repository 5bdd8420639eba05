#include "game/look/CornerCue.h"

#include <cmath>
#include <numbers>

#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "game/run/GamePlayScript.h"
#include "game/run/RunRules.h"

namespace {

/// Just over the tile, which lies on the block's top.
constexpr float kHover = kBlockHeight + 0.08f;
constexpr float kBeatsPerSecond = 6;
// It beats between two bright tones, so that it never fades against the tile.
const Color kHot = Rgb(0xfffbe0), kWarm = Rgb(0xffa51f);

}  // namespace

void CornerCue::OnUpdate() {
    const HeroState& hero = Run->Hero();
    const LevelBlock* block = hero._currentBlock;
    const bool open = block && block->AssociatedBlock && !hero._playerIsDead && !Run->IsOver() &&
                      block->Segment->GoingRight != hero._playerGoingRight &&
                      RunRules::IsLowEnoughToTurn(hero._playerTouchGround, hero._floorDist);
    if (!open) {
        _age = 0;
        return Glow->SetActive(false);
    }
    Glow->SetActive(true);
    Glow->SetWorldPosition(block->AssociatedBlock->WorldPosition() + kAxisY * kHover);
    _age += Time::Delta();
    const float beat = 0.5f + 0.5f * std::cos(_age * kBeatsPerSecond * 2 * std::numbers::pi_v<float>);
    Glow->GetInChildren<MeshRenderer>()->Materials.front()->Color = Lerp(kWarm, kHot, beat);
}
