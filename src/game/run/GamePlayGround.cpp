/*
 * Settles what the hero stands on and corrects its position in place. FollowGround casts a ray
 * down to find the block, lands the hero if it is falling, carries it along with the block, and
 * then updates the current block and segment before it turns to hazards.
 */
#include "engine/physics/BoxCollider.h"
#include "game/run/GamePlayScript.h"
#include "game/run/RunReports.h"
#include "game/run/RunRules.h"
#include "game/track/BlockScript.h"

namespace {

constexpr float kLongJump = 10;

}  // namespace

// Takes a position in this node's space but casts in world space. The hit's distance includes
// `fromAbove`.
std::optional<RayHit> GamePlayScript::CastDown(Vec3 position, float fromAbove) const {
    return Raycast(TransformPoint(Owner().LocalToWorld(), position) + kAxisY * fromAbove, -kAxisY);
}

LevelBlock* GamePlayScript::BlockOf(const std::optional<RayHit>& hit) {
    const BlockScript* link = hit ? hit->Collider->Owner().GetInChildren<BlockScript>() : nullptr;
    return link ? link->Block : nullptr;
}

void GamePlayScript::FollowGround(Vec3& position) {
    const auto hit = CastDown(position, RunRules::kRayHeight);
    LevelBlock* block = BlockOf(hit);
    if (!block) {
        _currentBlock = nullptr;
        _lastBlockHit = nullptr;
        _playerTouchGround = _playerQuickSand = false;
        // Once off the track, the hero cannot land until a block is found at least kGroundSnap
        // below it, so it is not pulled up onto a block that it meets from the side.
        _playerWasOut = true;
        return;
    }

    // Negative when the hero has sunk into the block: at -0.3, Land raises it by 0.3.
    _floorDist = hit->Distance - RunRules::kRayHeight;
    if (_floorDist >= RunRules::kGroundSnap) {
        _playerTouchGround = _playerWasOut = false;
    } else if (_playerVSpeed < 0 && !_playerWasOut) {
        Land(*block, position);
    }
    RideBlock(hit->Collider->Owner(), position);
    StepOnto(*block);
    MeetHazards(position);
    _playerQuickSand = block->Is(BlockType::slow) && _playerTouchGround;
}

void GamePlayScript::Land(const LevelBlock& block, Vec3& position) {
    if (_inJump) {
        Squash(1.15f, 0.85f, 0.15f);
        if (glm::distance(position, _jumpStartPos) > kLongJump) RunReports::Mission("longjump");
        _jumpStartPos = position;
        if (block.Is(BlockType::slow)) {
            EnterSlowGround(block);
        } else {
            PlaySound("Land", 0.2f, 1);
        }
    }
    position.y -= _floorDist;
    _playerTouchGround = true;
    _playerHasDoubleJumped = _inJump = false;
    _playerVSpeed = 0;
}

void GamePlayScript::RideBlock(Node& object, Vec3& position) {
    // Adds the block's movement since the last call. On a new block there is none to add yet, as
    // the stored position belongs to another.
    if (_lastBlockHit == &object && _playerTouchGround) position += object.WorldPosition() - _lastBlockPos;
    _lastBlockHit = object;
    _lastBlockPos = object.WorldPosition();
}

void GamePlayScript::StepOnto(LevelBlock& block) {
    const LevelSegment& segment = *block.Segment;
    if (_currentBlock && _currentBlock->Segment != &segment) {
        _lastWalkedSegment = NumberOf(segment);
        if (_currentBlock->BG != block.BG) RunReports::SceneryPassed(_currentBlock->BG);
        RunReports::SegmentPassed(*_currentBlock->Segment);
    }
    // In flight _currentBlock already follows the block below, so a landing on that block, which
    // Land has handled, does not count again here.
    if (_currentBlock != &block && _playerTouchGround && block.Is(BlockType::slow)) EnterSlowGround(block);
    _currentBlock = &block;

    DropAndExtend(segment);
    const int number = NumberOf(segment);
    // Must be compared before the number is stored: going from segment 4 to 5 sets off the
    // fireball, staying on 5 does not.
    if (number > _playerCurrentSegment && segment.HasFireBall) TriggerFireBall(segment);
    _playerCurrentSegment = number;
}

void GamePlayScript::EnterSlowGround(const LevelBlock& block) {
    const bool isIce = block.BG == Scenery::kIce;
    PlaySound(isIce ? "WalkIce" : "WalkSwamp", 0.3f, 1);
    RunReports::Mission(isIce ? "ice" : "quicksand");
}
