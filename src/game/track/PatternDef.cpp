/*
 * Holds the hand-made hazard rows as one literal table, built anew and returned by value on each
 * call. A row gives the number of added segments from which it may be chosen, then its blocks in
 * running order, then optionally the fireball flag. Rows are grouped by kind of hazard and not
 * sorted by threshold, so a search by AppearAt has to look at the whole table and cannot stop at
 * the first row that is still too high.
 */
#include "game/track/PatternDef.h"

// The row {0, {}} has no blocks at all, so whoever reads a pattern must accept a length of zero.
// The last rows to open are those at 140; from then on the whole table can be chosen from.
std::vector<PatternDef> BuildPatternTable() {
    constexpr BlockType kGround = BlockType::block;
    constexpr BlockType kSpikes = BlockType::spikes;
    constexpr BlockType kSlow = BlockType::slow;
    constexpr BlockType kGap = BlockType::empty;
    constexpr BlockType kSaw = BlockType::sawBlock;
    constexpr BlockType kFalls = BlockType::fallingBlock;
    constexpr BlockType kMoves = BlockType::movingBlock;
    // Fills a row's third place by name; rows without it take the constructor's default, false.
    constexpr bool kFireBall = true;

    // Each row counts as one entry, so repeating a pattern raises its weight. Ground and two
    // falling blocks with a fireball stands at both 40 and 70, so from 70 segments on two rows
    // offer it.
    return {
        // Moving platforms.
        {25, {kMoves, kGap}},
        {25, {kMoves, kGap, kGap}},
        {25, {kMoves, kMoves, kGap, kGap}},
        {70, {kMoves, kMoves, kGap, kGap, kGap}},
        {100, {kMoves, kGap, kGap, kGap, kGap}},
        {100, {kSaw, kSaw, kMoves, kGap}},
        {100, {kMoves, kGap, kSaw, kSaw}},
        {140, {kMoves, kGap, kMoves, kGap}},
        {140, {kMoves, kGap, kMoves, kGap, kGap}},
        {140, {kMoves, kGap, kGap, kMoves, kGap}},
        // Falling blocks.
        {50, {kFalls, kFalls}},
        {50, {kFalls, kFalls, kFalls}},
        {50, {kFalls, kFalls, kSpikes}},
        {50, {kSpikes, kFalls, kFalls}},
        {50, {kSlow, kFalls, kFalls}},
        {50, {kGround, kFalls, kGround}, kFireBall},
        {70, {kFalls, kFalls, kGround, kFalls, kFalls}},
        {70, {kFalls, kGround, kFalls, kFalls, kFalls}},
        {70, {kFalls, kFalls, kFalls, kGround, kFalls}},
        {70, {kFalls}},
        {70, {kGround, kFalls, kFalls}, kFireBall},
        // Fireballs.
        {30, {kGround}, kFireBall},
        {30, {kGround, kGround}, kFireBall},
        {30, {kGround, kGround, kGround}, kFireBall},
        {30, {kGround, kSpikes}, kFireBall},
        {30, {kGround, kSpikes, kGround}, kFireBall},
        {30, {kSlow, kSlow, kGround}, kFireBall},
        {30, {kGround, kSlow, kGround}, kFireBall},
        {30, {kGap, kGap, kGround}, kFireBall},
        {40, {kGround, kFalls, kFalls}, kFireBall},
        {40, {kGround, kGap, kGap}, kFireBall},
        {40, {kGround, kSpikes, kSpikes}, kFireBall},
        // Saws.
        {20, {kSaw, kSaw}},
        {20, {kSaw, kSaw, kSaw}},
        {20, {kSaw, kSaw, kSaw, kSaw}},
        {20, {kSaw, kSaw, kGap, kGround}},
        {20, {kSaw, kSaw, kSlow}},
        {35, {kSaw, kSaw, kGround, kSaw, kSaw}},
        {35, {kSaw, kSaw, kGap, kSaw, kSaw}},
        {35, {kGap, kGap, kSaw, kSaw}},
        // The basics. Two of them stand twice, which doubles their chance.
        {0, {kGround, kGround}},
        {0, {kGround}},
        {0, {}},
        {0, {kGap}},
        {0, {kSpikes}},
        {0, {kSlow}},
        {0, {kGap, kGround, kGround, kSpikes}},
        {0, {kSlow, kGround, kSlow}},
        {0, {kGap, kGap}},
        {0, {kSpikes, kSpikes}},
        {0, {kSlow, kSlow}},
        {0, {kSlow, kSpikes}},
        {0, {kSlow, kGap}},
        {0, {kGap, kSpikes}},
        {0, {kGap, kGap, kGround, kGap}},
        {0, {kGap, kGround, kGap, kGap}},
        {0, {kSpikes, kSpikes, kGround, kSpikes}},
        {0, {kGap, kGap, kGround, kGap}},
        {0, {kGap, kGround, kGap, kGap}},
        {0, {kSpikes, kGround, kSpikes, kGround, kSpikes}},
        {0, {kGap, kGap, kGround, kSpikes}},
        // Three hazards in a row.
        {10, {kSpikes, kSpikes, kSpikes, kGround}},
        {10, {kSpikes, kGap, kGap}},
        {10, {kSlow, kSlow, kSlow, kGround}},
        {10, {kSlow, kSpikes, kSlow, kGround}},
    };
}
