#pragma once

#include "engine/core/Handle.h"
#include "game/track/BlockType.h"

class LevelSegment;
class Node;

/// One place in a row of the track.
class LevelBlock {
public:
    explicit LevelBlock(BlockType type) : Type(type) {}

    BlockType Type;
    LevelSegment* Segment = nullptr;
    /// The pooled object that shows it; a gap has none.
    Handle<Node> AssociatedBlock;
    /// The scenery that it was built in.
    int BG = 0;
    bool Cactus = false;

    template <class... Types>
    bool Is(Types... types) const {
        return ((Type == types) || ...);
    }

    bool IsEmpty() const { return Is(BlockType::empty, BlockType::emptyStairs); }
    bool isMoving() const { return Is(BlockType::movingBlock); }
    bool IsFalling() const { return Is(BlockType::fallingBlock, BlockType::fallingStairs); }
    bool IsStairs() const { return Is(BlockType::stairs, BlockType::sawStairs, BlockType::fallingStairs); }
    bool IsEmptyOrFalling() const { return IsEmpty() || IsFalling(); }
    bool HasSaw() const { return Is(BlockType::sawBlock, BlockType::sawStairs); }
    /// The places after it lie one step lower.
    bool StepsDown() const { return IsStairs() || Is(BlockType::emptyStairs); }

    void RaiseSpikes() const;
};
