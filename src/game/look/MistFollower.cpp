#include "game/look/MistFollower.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/run/GamePlayScript.h"

namespace {

/// Room for the stairs ahead to stay clear of the mist.
constexpr float kClearance = 0.2f;
/// The share of the way that the mist sinks in a second.
constexpr float kPace = 1.5f;
/// How far above its first block's origin a new segment may show anything.
constexpr float kSegmentHeadroom = 8;

}  // namespace

void MistFollower::OnUpdate() {
    FollowDepth();
    CoverTrackEnd();
}

void MistFollower::FollowDepth() {
    const HeroState& hero = Run->Hero();
    float& top = Run->Cam->Mist.Top;
    if (hero._playerCurrentSegment == 0) {
        // A new track starts at the top again, and the mist must be there at once.
        _trackLevel = -kBlockHeight;
        top = _trackLevel - kClearance;
    } else if (hero._currentBlock) {
        _trackLevel = hero._currentBlock->Segment->EndPosition.y;
    }
    top = Lerp(top, _trackLevel - kClearance, kPace * Time::Delta());
}

// Only a tall screen that is zoomed out ever sees that far.
void MistFollower::CoverTrackEnd() {
    if (Run->LevelSegments.empty()) return;
    const Vec3 end = Run->LevelSegments.back()->EndPosition + kAxisY * kSegmentHeadroom;
    float& floor = Run->Cam->Mist.Floor;
    floor = std::max(Run->Cam->WorldToViewport(end).y, Lerp(floor, 0.f, kPace * Time::Delta()));
}
