#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

class LevelBlock;
class Node;

/// All that the run knows about the hero from one frame to the next, apart from its node.
/// Segment numbers are absolute: they count from the start of the track, dropped segments included.
struct HeroState {
    bool _playerGoingRight = true;
    bool _playerTouchGround = false;
    /// Was over a gap and has not been above ground since, so it can't land on what it meets from the side.
    bool _playerWasOut = false;
    bool _inJump = false;
    bool _playerHasDoubleJumped = false;
    bool _playerQuickSand = false;
    bool _playerIsDead = false;
    bool _playerIsSquashed = false;
    float _playerVSpeed = 0;
    float _floorDist = 0;
    Vec3 _jumpStartPos{0};

    /// Null over a gap.
    LevelBlock* _currentBlock = nullptr;
    int _playerCurrentSegment = 0;
    /// The last segment that the hero came onto straight from another.
    int _lastWalkedSegment = 0;
    Handle<Node> _lastBlockHit;
    Vec3 _lastBlockPos{0};
};
