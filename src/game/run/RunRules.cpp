/*
 * Works out steering, wall contact, saw paths and fireball starts from positions alone. Nothing is
 * stored here; StopAtWall and ExtendSawPath change only the position or path that the caller hands
 * in.
 */
#include "game/run/RunRules.h"

Vec3 RunRules::RunDirection(Vec3 position, bool goingRight, const LevelSegment* lane) {
    constexpr float kLookAhead = 5;
    if (!lane) return Forward(goingRight);
    const Vec3 side = Sideways(lane->GoingRight);
    return NormalizeOrZero(Forward(goingRight) * kLookAhead - side * glm::dot(position - lane->StartPosition, side));
}

void RunRules::StopAtWall(const LevelSegment& segment, const LevelBlock& block, Vec3 blockPosition, Vec3& position) {
    constexpr float kWallTop = 3.33f;
    constexpr float kWallHalfWidth = 2;
    constexpr float kWallFront = 2;
    constexpr float kWallBack = 1.5f;

    // Stairs, empty stairs and spikes have their wall top one stair drop lower.
    const float top = blockPosition.y + kWallTop - (block.StepsDown() || block.Is(BlockType::spikes) ? kStairDrop : 0);
    const float aside = glm::dot(position - segment.StartPosition, Sideways(segment.GoingRight));
    if (position.y >= top || std::abs(aside) > kWallHalfWidth) return;

    const Vec3 along = Forward(segment.GoingRight);
    // Depth is measured from the wall's front, 2 units before the block. A hero 1.5 before it has
    // depth 0.5 and is put back by 0.5; beyond 1.5 past the block he is left alone.
    const float depth = glm::dot(position - blockPosition, along) + kWallFront;
    if (depth > 0 && depth < kWallFront + kWallBack) position -= along * depth;
}

void RunRules::ExtendSawPath(std::vector<Vec3>& path, const LevelBlock& block, Vec3 blockPosition) {
    constexpr float kHeight = 3.5f;
    constexpr float kReach = 1.5f;
    const Vec3 middle = blockPosition + kAxisY * kHeight;
    const Vec3 reach = Forward(block.Segment->GoingRight) * kReach;
    // Only the first place adds a starting point, so n places give n + 1 points. Call this in
    // track order, or the path doubles back.
    if (path.empty()) path.push_back(middle - reach);
    path.push_back(middle + reach - kAxisY * (block.IsStairs() ? kStairDrop : 0));
}

Vec3 RunRules::FireBallStart(const LevelSegment& segment) {
    constexpr float kRunUp = 15;
    constexpr float kHeight = 3.47f;
    return segment.EndPosition + Forward(segment.GoingRight) * kRunUp + kAxisY * kHeight;
}
