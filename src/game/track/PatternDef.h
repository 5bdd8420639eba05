#pragma once

#include <vector>

#include "game/track/BlockType.h"

/// A hand-made row of hazards.
struct PatternDef {
    PatternDef(int segmentAppearence, std::vector<BlockType> blocks, bool hasFirBall = false)
        : Blocks(std::move(blocks)), HasFirBall(hasFirBall), AppearAt(segmentAppearence) {}

    std::vector<BlockType> Blocks;
    bool HasFirBall;
    /// It may be chosen once this many segments have been added to the track.
    int AppearAt;
};

std::vector<PatternDef> BuildPatternTable();
