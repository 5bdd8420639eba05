/*
 * Turns taps into turns and jumps, and moves the hero once per frame. A tap turns the hero where
 * the segment under it runs the other way, and otherwise jumps. MoveHero works on a copy of the
 * position, which the ground and wall steps correct by reference, and stores it once they are
 * done. Then either the run ends because the hero is out of sight, or the camera and the animator
 * follow.
 */
#include "engine/animation/Animator.h"
#include "engine/core/Saturate.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/tween/Tweens.h"
#include "game/GameManager.h"
#include "game/run/GamePlayScript.h"
#include "game/run/RunReports.h"
#include "game/run/RunRules.h"

namespace {

// Eases the model's rotation alone; the running direction changes at once.
constexpr float kTurnSeconds = 0.15f;
/// The hero is lost below this share of the view's height.
constexpr float kOutOfSight = -0.15f;

}  // namespace

// Key presses pass the same height test as taps, by the pointer's position. On a screen 1000 high
// the limit is 850 in normal play and 255 in the tutorial.
bool GamePlayScript::ReadTap() const {
    const Input& input = Input::Instance();
    if (!input.PointerPressed() && !input.AnyKeyPressed()) return false;
    return input.PointerPosition().y <= Screen::Instance().Size().y * (_tutorialMode ? kTutorialTapLimit : kTapLimit);
}

void GamePlayScript::HandleTap() {
    if (CanTurn()) {
        // A turn the tutorial refuses is dropped; it does not become a jump.
        if (!_tutorialMode || PassTutorialTurn()) Turn();
    } else {
        if (!_tutorialMode || PassTutorialJump()) Jump();
    }
}

bool GamePlayScript::CanTurn() const {
    // Once the hero has turned, both directions agree, so the next tap on this segment jumps.
    return _currentBlock && _currentBlock->Segment->GoingRight != _playerGoingRight &&
           RunRules::IsLowEnoughToTurn(_playerTouchGround, _floorDist);
}

// Call it only when CanTurn holds, since that is where the current block is tested for null.
void GamePlayScript::Turn() {
    LevelSegment& segment = *_currentBlock->Segment;
    TutorialResume();
    PlaySound("Turn", 0.9f, 1.2f);
    _playerGoingRight = segment.GoingRight;
    FaceDirection(kTurnSeconds);
    segment.Blocks.front().AssociatedBlock->FindDescendant("Quad")->Require<MeshRenderer>().Materials.front() =
        ActiveTileMat;

    // The turn on segment number 0 lights its tile but earns no point and no report.
    if (_lastWalkedSegment == 0) return;
    RunReports::Signal("turnCorner");
    if (IsOnFire()) RunReports::Mission("turnsfire");
    // The mark stays on the segment, so a hero put back on it can turn there again without scoring
    // twice.
    if (!std::exchange(segment.PointCounted, true)) {
        auto& score = GameManager::Instance().CurrentGameScore;
        score = SaturatingAdd(score.Value(), 1);
        UpdateScores();
    }
}

void GamePlayScript::Jump() {
    TutorialResume();
    if (_playerTouchGround) {
        _playerHasDoubleJumped = false;
        _jumpStartPos = MainCharacter->LocalPosition();
        _inJump = true;
        // Sets the speed outright, as the double jump does, so the leap does not depend on how
        // fast the hero was rising or falling.
        _playerVSpeed = JumpSpeed * (_playerQuickSand ? RunRules::kSlowGroundJump : 1);
    } else if (_inJump && !_playerHasDoubleJumped) {
        _playerHasDoubleJumped = true;
        _playerVSpeed = DoubleJumpSpeed;
    } else {
        return;
    }
    Squash(0.9f, 1.1f, 0.15f);
    PlaySound("Jump", 0.35f, _playerHasDoubleJumped ? 1 : 0.8f);
}

void GamePlayScript::FaceDirection(float seconds) {
    // An unfinished rotation would pull the model towards the old heading. Callers set
    // _playerGoingRight first, as the target is read from it here.
    _turnTween.Kill();
    _turnTween = Tweens::Rotate(*MainCharacter, Yaw(Heading(_playerGoingRight)), seconds);
}

void GamePlayScript::Squash(float xScale, float yScale, float squashDuration, float /*relaxDuration*/) {
    Node& hero = *MainCharacter;
    squashSeq.Kill();
    // Both steps scale from the original size, not the present one, so a squash that interrupts
    // another leaves no lasting distortion. Each step takes squashDuration: 0.15 gives 0.3 seconds
    // in all.
    squashSeq = Tweens::NewSequence(hero)
                    .Append(Tweens::Scale(hero, _characterOriginalScale * Vec3(xScale, yScale, xScale), squashDuration))
                    .Append(Tweens::Scale(hero, _characterOriginalScale, squashDuration).SetEase(Ease::OutBounce));
}

void GamePlayScript::MoveHero() {
    const float seconds = Time::Delta();
    Vec3 position = MainCharacter->LocalPosition();
    // Speed changes before the position does: from 10, with gravity 0.5 and a frame of 0.02
    // seconds, it becomes 9.99 and lifts the hero by 0.1998.
    _playerVSpeed -= Gravity * seconds;
    if (!_playerIsSquashed) {
        const LevelSegment* lane = _currentBlock && !_playerIsDead ? _currentBlock->Segment : nullptr;
        const float speed = PlayerSpeed * (_playerQuickSand ? RunRules::kSlowGroundPace : 1);
        position += RunRules::RunDirection(position, _playerGoingRight, lane) * (speed * seconds);
        position.y += _playerVSpeed * seconds;
    }

    if (!_playerIsDead) {
        FollowGround(position);
        TriggerFallingBlocks(position);
    }
    MeetWallsAndCoins(position);
    MainCharacter->SetLocalPosition(position);

    // The camera is not updated on this path, so it stays where it was while the shake plays.
    if (ViewPointOf(position).y < kOutOfSight) {
        ShakeCameraFromRest(kDeathShake);
        GameIsOver();
    } else {
        UpdateCameraPos(position);
        AnimateHero();
    }
}

void GamePlayScript::MeetWallsAndCoins(Vec3& position) {
    // Segments are numbered over the whole run, and the offset turns a number into a place in the
    // list: number 12 with offset 9 is place 3.
    const int index = _lastWalkedSegment - _segmentOffset;
    if (index < 1 || !IsSegmentInBound(index)) return;

    LevelSegment& segment = *LevelSegments[index];
    if (!_playerIsDead) {
        for (const LevelBlock& block : segment.Blocks) LatteralCollideOnBlock(segment, block, position);
    }
    CollectCoins(position, segment);
    if (IsSegmentInBound(index + 1)) {
        LevelSegment& next = *LevelSegments[index + 1];
        // The next segment's first block is tested with this segment's direction, because it is a
        // hero still running along this one that can hit it.
        LatteralCollideOnBlock(segment, next.Blocks.front(), position);
        CollectCoins(position, next);
    }
}

void GamePlayScript::LatteralCollideOnBlock(const LevelSegment& segment, const LevelBlock& block,
                                            Vec3& position) const {
    if (_playerGoingRight != segment.GoingRight || !block.AssociatedBlock) return;
    RunRules::StopAtWall(segment, block, block.AssociatedBlock->LocalPosition(), position);
}

void GamePlayScript::CollectCoins(Vec3 position, LevelSegment& segment) {
    bool collected = false;
    for (const Handle<Node>& coin : segment.Coins) {
        if (!RunRules::ReachesCoin(coin->LocalPosition() - position)) continue;
        collected = true;
        coin->Require<Animator>().SetBool("IsCollected", true);
        GameManager::Instance().AddCurrency(1, false);
        RunReports::Signal("pickCoin");
        RunReports::Mission("coins_char", 1, _instanciatedCharacter.value_or(""));
        RunReports::Mission("coins");
        PlaySound("Coin", 0.5f, 1);
    }
    // Coins leave the list so that they pay once, and they leave after the loop because clearing
    // inside it would break the iteration. One coin reached empties the list for the whole
    // segment.
    if (collected) segment.Coins.clear();
}

void GamePlayScript::AnimateHero() {
    Animator& animator = *CharacterAnimator;
    animator.SetBool("TouchGround", _playerTouchGround);
    animator.SetFloat("YVel", _playerVSpeed);
    // The two death flags are never both true for the animator, so one death pose is asked for at
    // a time.
    animator.SetBool("IsDead", _playerIsDead && !_playerIsSquashed);
    animator.SetBool("IsSquashed", _playerIsSquashed);
    animator.SetFloat("RunSpeed", _playerQuickSand ? 2 : 1);
    animator.SetBool("DoubleJump", _playerHasDoubleJumped);
}
