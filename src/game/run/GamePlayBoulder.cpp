/*
 * Drives the boulder along the track as a chain of tweens. UpdateBoulder finds the block below and
 * the next one ahead that can bear the boulder, HopBoulder rolls or leaps there, and its
 * completion calls UpdateBoulder again. DropBoulder enters the same chain with a fall onto a
 * corner. The chain ends when no bearing block lies ahead, or when the boulder is off the track
 * and no nearer to its start than to its end.
 */
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/tween/Tweens.h"
#include "game/run/GamePlayScript.h"

namespace {

// Heights of the boulder's centre above a block's origin.
constexpr float kRollingHeight = 5;
constexpr float kDropStart = 30;
// Lower than kRollingHeight, so on level ground the first hop after a drop also lifts the boulder
// by 1.
constexpr float kDropEnd = 4;

constexpr float kRayHeight = 10;
constexpr float kDropSeconds = 1;
constexpr float kImpactTime = 0.98f;
constexpr Shake kImpactShake{.Seconds = 0.3f, .Strength = 0.25f, .Vibrato = 20, .FadeOut = false};

bool BearsBoulder(const LevelBlock& place) {
    using enum BlockType;
    return place.Is(turnBlock, block, spikes, slow) && !place.Cactus;
}

}  // namespace

void GamePlayScript::UpdateBoulder() {
    BoulderTransform->SetActive(true);
    const LevelBlock* start = BlockUnderBoulder();
    if (!start) return;

    int places = 0;
    // The search begins one block past the start. If that was the segment's last block, the span
    // is empty and the loop moves on to the next segment at 0.
    size_t idx = start - start->Segment->Blocks.data() + 1;
    for (int index = IndexOf(*start->Segment); IsSegmentInBound(index); ++index, idx = 0) {
        for (const LevelBlock& place : std::span(LevelSegments[index]->Blocks).subspan(idx)) {
            // Blocks that cannot bear the boulder count too: with two of them in between, the hop
            // covers 3 places and takes three times as long.
            ++places;
            if (BearsBoulder(place)) return HopBoulder(place.AssociatedBlock->LocalPosition(), places);
        }
    }
}

// A boulder that has not reached the track yet, or has been left behind by it, joins it at its start.
const LevelBlock* GamePlayScript::BlockUnderBoulder() const {
    const Vec3 position = BoulderTransform->LocalPosition();
    if (const LevelBlock* block = BlockOf(CastDown(position, kRayHeight))) return block;
    const LevelSegment& first = *LevelSegments.front();
    const bool isBehind =
        glm::distance(position, first.StartPosition) < glm::distance(position, LevelSegments.back()->EndPosition);
    return isBehind ? &first.Blocks.front() : nullptr;
}

void GamePlayScript::HopBoulder(Vec3 target, int places) {
    Node& boulder = *BoulderTransform;
    const Vec3 from = boulder.LocalPosition();
    const float secondsPerPlace = BlockSize / PlayerSpeed;
    const float seconds = secondsPerPlace * static_cast<float>(places);
    const float landing = target.y + kRollingHeight;
    // From height 5 to height 5 over 3 places, the apex is 8; a plain roll of 1 place only rises
    // to 6.
    const float apex = (from.y + landing) / 2 + static_cast<float>(places);
    const bool leaps = places > 1;

    BoulderTween =
        Tweens::NewSequence(boulder)
            .Insert(0, Tweens::MoveX(boulder, target.x, seconds).SetEase(Ease::Linear))
            .Insert(0, Tweens::MoveZ(boulder, target.z, seconds).SetEase(Ease::Linear))
            .Insert(0, Tweens::MoveY(boulder, apex, seconds / 2).SetEase(leaps ? Ease::OutQuad : Ease::InOutSine))
            .Insert(seconds / 2,
                    Tweens::MoveY(boulder, landing, seconds / 2).SetEase(leaps ? Ease::InQuad : Ease::InOutSine));

    // Rolls about the axis across the way it goes, a quarter turn for each place, so a hop of 3
    // places turns it by 270 degrees.
    const Quat roll = target.z - from.z > target.x - from.x ? Euler({90, 0, 0}) : Euler({0, 0, -90});
    for (int turn = 0; turn < places; ++turn) {
        BoulderTween.Insert(secondsPerPlace * static_cast<float>(turn),
                            Tweens::Rotate(boulder, roll, secondsPerPlace).SetRelative().SetEase(Ease::Linear));
    }
    BoulderTween.OnComplete([this] { UpdateBoulder(); });
}

void GamePlayScript::DropBoulder(Vec3 corner) {
    Node& boulder = *BoulderTransform;
    const auto tilt = [] { return Random::Effects().Range(-20.f, 20.f); };
    boulder.SetLocalPose(corner + kAxisY * kDropStart, Euler({tilt(), tilt(), tilt()}));
    boulder.SetActive(true);

    const auto impact = [this] {
        if (_tutorialMode) return;
        ShakeCameraFromRest(kImpactShake);
        PlaySound("BoulderFalls", 1, 1);
    };
    // The old sequence must stop first, or its hop would go on moving the boulder during the fall.
    BoulderTween.Kill();
    // The random tilt is evened out by the landing, so that the quarter turns that follow start
    // from an upright pose.
    BoulderTween = Tweens::NewSequence(boulder)
                       .Append(Tweens::MoveY(boulder, corner.y + kDropEnd, kDropSeconds).SetEase(Ease::InQuad))
                       .Insert(0, Tweens::Rotate(boulder, kNoRotation, kDropSeconds))
                       .Insert(0, Tweens::DelayedCall(*this, kImpactTime, impact, TimeBase::Unscaled));
    BoulderTween.OnComplete([this] { UpdateBoulder(); });
}
