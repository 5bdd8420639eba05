/*
 * Builds the rows of the track, at random or from a pattern, and answers questions about their
 * places. The factories first choose a list of block types, then construct the segment from it,
 * and last turn some spikes into cactus. PlacePosition and the leap tests read the finished
 * Blocks, so they follow any such change.
 */
#include "game/track/LevelSegment.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"

namespace {

using enum BlockType;

constexpr float kStairsChance = 0.2f;
constexpr float kDangerChance = 0.7f;
constexpr int kMostDangersInARow = 2;

float Draw() { return Random::Gameplay().Value(); }

BlockType Walkable(float draw) { return draw < kStairsChance ? stairs : block; }

// Overall this gives 5% plain gaps, 20% gaps that step down, 50% spikes and 25% slow places.
BlockType DrawDanger() {
    const float kind = Draw();
    if (kind < 0.25f) return Draw() < 0.2f ? empty : emptyStairs;
    return kind < 0.75f ? spikes : slow;
}

BlockType SteppingDown(BlockType type) {
    switch (type) {
        case block: return stairs;
        case empty: return emptyStairs;
        case sawBlock: return sawStairs;
        case fallingBlock: return fallingStairs;
        // Types with no stepping variant, such as spikes and slow, pass through unchanged.
        default: return type;
    }
}

}  // namespace

LevelSegment::LevelSegment(std::span<const BlockType> types) : Blocks(types.begin(), types.end()) {
    // Every place points back to this very object, so a segment must keep its address; the
    // factories hold it by unique_ptr.
    for (LevelBlock& place : Blocks) place.Segment = this;
}

std::unique_ptr<LevelSegment> LevelSegment::GenerateStraight(int len) {
    return std::make_unique<LevelSegment>(std::vector(len, block));
}

std::unique_ptr<LevelSegment> LevelSegment::GenerateNew(int minLen, int maxLen, bool noDanger, bool cactus) {
    // Squaring the draw favours short rows: from 4 to 12, a draw of 0.5 gives 6 and not 8.
    const float d = Draw();
    const auto length =
        static_cast<int>(std::lrint(static_cast<float>(minLen) + d * d * static_cast<float>(maxLen - minLen)));

    std::vector types(length, block);
    int dangersInARow = 0;
    for (int j = 0; j < length; ++j) {
        const float draw = Draw();
        if (j == 0) continue;
        // The places next to both ends are never dangerous, which leaves room to land and to take
        // off.
        const bool isEdge = j == 1 || j == length - 1;
        if (!isEdge && !noDanger && dangersInARow < kMostDangersInARow && draw < kDangerChance) {
            types[j] = DrawDanger();
            ++dangersInARow;
        } else {
            // Off the edges a fresh draw is needed: one that failed the danger test is at least
            // 0.7 and could never give stairs. An edge place skipped that test, so its own draw
            // still serves.
            types[j] = Walkable(isEdge ? draw : Draw());
            dangersInARow = 0;
        }
    }

    auto segment = std::make_unique<LevelSegment>(types);
    if (cactus && !noDanger) AddCactus(*segment);
    return segment;
}

std::unique_ptr<LevelSegment> LevelSegment::GenerateNew(const PatternDef& pattern, bool cactus, bool noSubstitutions) {
    // Rows with a fireball keep their pattern exactly. In others each type has an even chance to
    // become its stepping variant.
    const bool varies = !pattern.HasFirBall && !noSubstitutions;
    std::vector types{block, block};
    for (const BlockType type : pattern.Blocks) types.push_back(varies && Draw() > 0.5f ? SteppingDown(type) : type);

    auto segment = std::make_unique<LevelSegment>(types);
    // Must be set before AddCactus, which leaves rows with a fireball alone.
    segment->HasFireBall = pattern.HasFirBall;
    if (cactus) AddCactus(*segment);
    return segment;
}

void LevelSegment::AddCactus(LevelSegment& segment) {
    if (segment.HasFireBall) return;
    for (LevelBlock& place : segment.Blocks) {
        // About 40% of the spikes change. The type becomes a plain block, so from then on only the
        // Cactus flag marks the place as unsafe.
        if (place.Is(spikes) && Draw() > 0.6f) {
            place.Type = block;
            place.Cactus = true;
        }
    }
}

bool LevelSegment::IsFlat() const {
    return std::ranges::all_of(Blocks, [](const LevelBlock& place) { return place.Is(turnBlock, block); });
}

Vec3 LevelSegment::PlacePosition(int idx) const {
    // Only places before `idx` count: stairs lower what follows them, not themselves. With stairs
    // at 1, place 1 is level with the start and place 2 is one drop lower. `idx` may equal the
    // length, but not exceed it.
    const auto steps = std::ranges::count_if(Blocks.begin(), Blocks.begin() + idx, &LevelBlock::StepsDown);
    return StartPosition + Forward(GoingRight) * (kBlockLength * static_cast<float>(idx)) -
           kAxisY * (kStairDrop * static_cast<float>(steps));
}

bool LevelSegment::IsSafelyWalkable(int idx, bool toJump) const {
    // A tap on a corner turns, so a corner is a place to land on and never one to jump from.
    if (idx == Length()) return !toJump;
    // The range is tested before Blocks is indexed.
    if (idx < 0 || idx > Length() || Blocks[idx].Cactus) return false;
    return Blocks[idx].Is(block, stairs) || (Blocks[idx].Is(turnBlock) && !toJump);
}

// The leap spans three places, taking off either two places or one place before `idx`.
bool LevelSegment::CanBeDoubleJumped(int idx) const { return CanLeap(idx - 2, idx + 1) || CanLeap(idx - 1, idx + 2); }

// Tries the shortest leap first, so the result is the least that clears `idx`: 1, 2 or 3, or -1
// when none does.
int LevelSegment::leapDistance(int idx) const {
    if (CanLeap(idx - 1, idx + 1)) return 1;
    if (CanBeDoubleJumped(idx)) return 2;
    return CanLeap(idx - 2, idx + 2) ? 3 : -1;
}
