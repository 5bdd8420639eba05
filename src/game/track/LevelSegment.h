#pragma once

#include <memory>
#include <span>
#include <vector>

#include "game/track/LevelBlock.h"
#include "game/track/PatternDef.h"
#include "game/track/TrackGeometry.h"

/// One straight row of the track. The generators choose its blocks; the track builder lays it out.
class LevelSegment {
public:
    static std::unique_ptr<LevelSegment> GenerateStraight(int len);
    /// A random row. Short ones are more likely, and at most two dangers follow each other.
    static std::unique_ptr<LevelSegment> GenerateNew(int minLen, int maxLen, bool noDanger, bool cactus);
    /// Two plain places, then the pattern, some of whose places step down unless `noSubstitutions`.
    static std::unique_ptr<LevelSegment> GenerateNew(const PatternDef& pattern, bool cactus, bool noSubstitutions);
    /// Turns some spikes into cacti.
    static void AddCactus(LevelSegment& segment);

    explicit LevelSegment(std::span<const BlockType> types);
    LevelSegment(const LevelSegment&) = delete;
    LevelSegment& operator=(const LevelSegment&) = delete;

    /// In running order; the first is the corner.
    std::vector<LevelBlock> Blocks;
    Vec3 StartPosition{0};
    /// Just past the last block, where the next corner goes.
    Vec3 EndPosition{0};
    bool GoingRight = false;
    bool HasFireBall = false;
    /// Its corner has scored.
    bool PointCounted = false;

    /// Decor, rails, coins, cacti and the fireball warning: all that is released with it.
    std::vector<Handle<Node>> Elements;
    std::vector<Handle<Node>> Saws;
    /// Those not collected yet.
    std::vector<Handle<Node>> Coins;
    std::vector<Handle<Node>> Cactus;

    int Length() const { return static_cast<int>(Blocks.size()); }
    bool IsFlat() const;
    /// Where the block at `idx` belongs; `Length()` gives the next corner.
    Vec3 PlacePosition(int idx) const;

    /// Whether the hero can take off from that place (`toJump`) or land on it.
    bool IsSafelyWalkable(int idx, bool toJump) const;
    bool CanBeDoubleJumped(int idx) const;
    /// How many places the shortest safe leap over `idx` clears, or -1 when there is none.
    int leapDistance(int idx) const;

private:
    bool CanLeap(int from, int to) const { return IsSafelyWalkable(from, true) && IsSafelyWalkable(to, false); }
};
