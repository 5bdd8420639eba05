#pragma once

#include "game/track/LevelSegment.h"

/// The geometry of running, with no side effects. An `offset` leads from the hero's feet to the thing.
namespace RunRules {

/// The ground ray starts this far above the hero's feet.
constexpr float kRayHeight = 6;
/// Nearer to the ground than this, the hero is on it.
constexpr float kGroundSnap = 0.1f;
constexpr float kSlowGroundPace = 0.2f;
constexpr float kSlowGroundJump = 0.5f;
/// A block begins to fall when the hero is this near.
constexpr float kFallingBlockRange = 18;

/// The distance on the ground for someone who must follow the zig-zag.
inline float TrackDistance(Vec3 offset) { return std::abs(offset.x) + std::abs(offset.z); }

/// A tap at the very end of a jump still turns.
inline bool IsLowEnoughToTurn(bool onGround, float height) { return onGround || (height > 0 && height < 1); }

inline bool HitsBoulder(Vec3 offset) { return TrackDistance(offset) < 5 && std::abs(offset.y) < 15; }
inline bool HitsSaw(Vec3 offset) { return glm::length(offset) < 1; }
inline bool HitsCactus(Vec3 offset) { return glm::length(offset * Vec3(2, 1, 2)) < 2.5f; }
inline bool HitsFireBall(Vec3 offset) { return TrackDistance(offset) + std::abs(offset.y) < 2; }
inline bool ReachesCoin(Vec3 offset) { return glm::length((offset - Vec3(0, 1.5f, 0)) * Vec3(0.7f, 1, 0.7f)) < 1.25f; }

/// Straight ahead, but steered back to the centre line of `lane` when the hero is over one.
Vec3 RunDirection(Vec3 position, bool goingRight, const LevelSegment* lane);

/// Keeps a hero that runs along `segment`, below the top of the block at `blockPosition`, from entering its side.
void StopAtWall(const LevelSegment& segment, const LevelBlock& block, Vec3 blockPosition, Vec3& position);

/// Leads the path of a saw across one more place, whose block stands at `blockPosition`.
void ExtendSawPath(std::vector<Vec3>& path, const LevelBlock& block, Vec3 blockPosition);

/// Where the fireball of a segment sets out to fly back along it.
Vec3 FireBallStart(const LevelSegment& segment);

}  // namespace RunRules
