/*
 * Animates the spikes of a place by moving its pooled object, which must exist, up and back down.
 */
#include "game/track/LevelBlock.h"

#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"

void LevelBlock::RaiseSpikes() const {
    constexpr float kRise = 0.5f;
    Tweens::MoveY(*AssociatedBlock, kRise, 0.17f).SetRelative().SetEase(Ease::OutBack);
    // The delay of 0.25 outlasts the 0.17 rise, so the two relative moves never overlap and cancel
    // out.
    Tweens::MoveY(*AssociatedBlock, -kRise, 2.5f).SetRelative().SetEase(Ease::InQuad).SetDelay(0.25f);
}
