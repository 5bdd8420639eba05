/*
 * Draws level rows from the generator many times and checks what they may hold. Random rows are
 * walked cell by cell for dangers and owner links, while their types and lengths are tallied over
 * all rounds. Fixed patterns are drawn repeatedly to collect the variants they turn into, and
 * hand-made rows pin down the leap over a given place.
 */
#include <set>

#include "game/track/LevelSegment.h"
#include "support/EngineTest.h"

namespace {

using enum BlockType;
using LevelSegmentTest = EngineTest;

TEST_F(LevelSegmentTest, RandomRowsKeepTheirEdgesSafeAndNeverHoldThreeDangersInARow) {
    std::map<int, int> lengths;
    std::set<BlockType> seen;
    for (int round = 0; round < 2000; ++round) {
        // Rounds 0, 4, 8 and so on ask for rows without danger, which makes 500 of the 2000.
        const bool noDanger = round % 4 == 0;
        const auto row = LevelSegment::GenerateNew(3, 9, noDanger, true);
        ++lengths[row->Length()];
        int dangers = 0;
        for (int i = 0; i < row->Length(); ++i) {
            // Counts the unbroken run of dangers up to this cell. A walkable cell sets it back to
            // 0, so safe, spikes, spikes, safe gives 0, 1, 2, 0.
            dangers = row->IsSafelyWalkable(i, true) ? 0 : dangers + 1;
            const bool mustBeSafe = noDanger || i < 2 || i == row->Length() - 1;
            ASSERT_LE(dangers, mustBeSafe ? 0 : 2);
            ASSERT_EQ(row->Blocks[i].Segment, row.get());
            seen.insert(row->Blocks[i].Type);
        }
    }
    EXPECT_EQ(seen, (std::set{block, stairs, spikes, slow, empty, emptyStairs}));
    EXPECT_EQ(lengths.size(), 7);
    // Short rows must be favoured: an even spread over the seven lengths would give each about 286
    // rows and fail this.
    EXPECT_GT(lengths[3], 3 * lengths[9]);
}

TEST_F(LevelSegmentTest, PatternRowsVaryUnlessTheyHaveAFireballOrAreToldNotTo) {
    const auto outcomes = [](bool fireBall, bool cactus, bool noSubstitutions) {
        std::set<std::tuple<BlockType, BlockType, bool>> rows;
        for (int round = 0; round < 200; ++round) {
            const auto row = LevelSegment::GenerateNew({0, {sawBlock, spikes}, fireBall}, cactus, noSubstitutions);
            rows.emplace(row->Blocks.at(2).Type, row->Blocks.at(3).Type, row->Blocks[3].Cactus);
        }
        return rows;
    };
    using Rows = decltype(outcomes(false, false, false));
    EXPECT_EQ(outcomes(true, true, false), (Rows{{sawBlock, spikes, false}}));
    EXPECT_EQ(outcomes(false, false, false), (Rows{{sawBlock, spikes, false}, {sawStairs, spikes, false}}));
    EXPECT_EQ(outcomes(false, true, true), (Rows{{sawBlock, spikes, false}, {sawBlock, block, true}}));
}

TEST_F(LevelSegmentTest, LeapsTakeOffFromPlainGroundAndMayLandOnTheNextCorner) {
    const struct {
        std::vector<BlockType> Row;
        int Place, Leap;
    } cases[] = {
        {{turnBlock, block, spikes}, 2, 1},
        {{turnBlock, stairs, empty, slow, block}, 2, 2},
        {{turnBlock, block, empty, empty, empty}, 3, 3},
        {{turnBlock, spikes, block}, 1, -1},
        {{turnBlock, block, empty, empty, empty}, 2, -1},
    };
    // The middle of three gaps, place 3, gives 3, while their first, place 2, gives -1. Spikes
    // directly behind the turnBlock give -1 too.
    for (const auto& [row, place, leap] : cases) EXPECT_EQ(LevelSegment(row).leapDistance(place), leap);
}

}  // namespace
