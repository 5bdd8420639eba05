#pragma once

enum class BlockType {
    /// The corner: the first block of every segment.
    turnBlock,
    block,
    stairs,
    /// Lava in the volcano.
    spikes,
    /// Ice in the peaks, quicksand elsewhere.
    slow,
    empty,
    emptyStairs,
    sawBlock,
    sawStairs,
    fallingBlock,
    fallingStairs,
    /// Slides back and forth over the gap after it.
    movingBlock,
};
