/*
 * Tests the hero's position against the dangers of its block and segment and turns a hit into a
 * death. KillPlayer does not end the run itself: it sets flags and speed that MoveHero and
 * AnimateHero read, and GameIsOver follows from a timer after a squash or from the fall out of
 * view after a throw. The fireball's flight and the falling blocks are driven here too.
 */
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "game/look/CharacterScript.h"
#include "game/run/GamePlayScript.h"
#include "game/run/RunReports.h"
#include "game/run/RunRules.h"

namespace {

// MoveHero holds a squashed hero in place, so it never drops out of view and this wait ends the
// run instead.
constexpr float kSquashedSeconds = 2;
/// The fireball is put away this far outside the view, as a share of its width.
constexpr float kFireBallMargin = 0.15f;
constexpr float kFallDepth = 100;
constexpr float kFallSeconds = 1.5f;
constexpr Shake kRumble{.Seconds = 0.5f, .Strength = 0.2f, .Vibrato = 20};
constexpr Shake kBlockTremble{.Seconds = 0.3f, .Strength = 0.3f, .Vibrato = 10};

}  // namespace

// Needs a current block, which is read without a test. A hit does not stop the later tests, so the
// last one decides between squash and throw: a grounded hero caught by boulder and saw together
// ends up thrown.
void GamePlayScript::MeetHazards(Vec3 position) {
    const LevelBlock& block = *_currentBlock;
    const auto offsetTo = [&](const Handle<Node>& thing) { return thing->LocalPosition() - position; };

    if (block.Is(BlockType::spikes) && _playerTouchGround) {
        if (block.BG == Scenery::kVolcano) {
            CatchFire();
            PlaySound("CatchFire", 1, 1);
        } else {
            block.RaiseSpikes();
            PlaySound("Spikes", 1, 1.2f);
        }
        KillPlayer(false);
    }
    if (BoulderTransform->IsActiveSelf() && RunRules::HitsBoulder(offsetTo(BoulderTransform))) {
        PlaySound("Squashed", 1, 1);
        // The boulder flattens a hero on the ground but throws one it meets in the air.
        KillPlayer(_playerTouchGround);
    }
    for (const Handle<Node>& saw : block.Segment->Saws) {
        if (!RunRules::HitsSaw(offsetTo(saw))) continue;
        KillPlayer(false);
        PlaySound("Saw", 1, 1);
        RunReports::Mission("die_saw");
    }
    for (const Handle<Node>& cactus : block.Segment->Cactus) {
        if (!RunRules::HitsCactus(offsetTo(cactus))) continue;
        KillPlayer(false);
        PlaySound("Cactus", 1, 1);
        RunReports::Mission("die_cactus");
    }
    if (FireBall->IsActiveSelf() && RunRules::HitsFireBall(offsetTo(FireBall))) {
        KillPlayer(false);
        CatchFire();
        RunReports::Mission("die_fireball");
        PlaySound("FireballHit", 1, 1);
    }
}

void GamePlayScript::KillPlayer(bool squash) {
    _playerIsDead = true;
    _playerIsSquashed = squash;
    Tweens::ShakePosition(*CameraShakeRoot, kDeathShake);
    PlaySound("Scream", 0.2f, MainCharacter->Require<CharacterScript>().VoicePitch);

    // A squash that a second hazard turns into a throw ends by the fall, and must not end the next life as well.
    _squashedGameOver.Kill();
    if (squash) {
        _squashedGameOver = Tweens::DelayedCall(
            *this, kSquashedSeconds, [this] { GameIsOver(); }, TimeBase::Unscaled);
        MainCharacter->SetLocalRotation(Yaw(Heading(_playerGoingRight) + Random::Effects().Range(-20.f, 20.f)));
        RunReports::Mission("die_squashed");
    } else {
        // MoveHero skips FollowGround for the dead, so after this leap the hero drops through the
        // track until it is below the view.
        _playerVSpeed = JumpSpeed;
        _playerGoingRight = !_playerGoingRight;
        FaceDirection(1);
    }
}

void GamePlayScript::CatchFire() {
    // The active particles are the burning state itself, so one fire is reported once.
    if (IsOnFire()) return;
    _fireParticles->SetActive(true);
    RunReports::Mission("catchfire");
}

void GamePlayScript::TriggerFireBall(const LevelSegment& segment) {
    FireBall->SetLocalPose(RunRules::FireBallStart(segment), Yaw(Heading(segment.GoingRight)));
    FireBall->SetLocalScale({segment.GoingRight ? 1 : -1, 1, 1});
    FireBall->SetActive(true);
    PlaySound("FireBall", 0.35f, 0.9f);
}

void GamePlayScript::FlyFireBall() {
    if (!FireBall->IsActiveSelf()) return;
    const Vec3 direction = FireBall->LocalRotation() * -kAxisZ;
    const Vec3 position = FireBall->LocalPosition() + direction * (FireBallSpeed * Time::Delta());
    FireBall->SetLocalPosition(position);

    const float across = ViewPointOf(position).x;
    const bool fliesRight = direction.x < direction.z;
    // The edge ahead alone counts, so a ball still outside the edge behind it stays active. Flying
    // right, it is put away past 1.15.
    if (fliesRight ? across > 1 + kFireBallMargin : across < -kFireBallMargin) FireBall->SetActive(false);
}

void GamePlayScript::TriggerFallingBlocks(Vec3 position) {
    // Leaving the list is what makes a block fall once, so the predicate starts the fall as it
    // answers true.
    std::erase_if(_fallingBlocks, [&](const LevelBlock* block) {
        Node& object = *block->AssociatedBlock;
        if (RunRules::TrackDistance(object.LocalPosition() - position) >= RunRules::kFallingBlockRange) return false;
        PlaySound("BlockFalls", 1, 1);
        ShakeCameraFromRest(kRumble);
        Tweens::ShakePosition(object, kBlockTremble);
        // The drop is relative to the block's present height and waits out the tremble, so it ends
        // 1.8 seconds after the trigger.
        Tweens::MoveY(object, -kFallDepth, kFallSeconds)
            .SetRelative()
            .SetDelay(kBlockTremble.Seconds)
            .SetEase(Ease::InQuad);
        return true;
    });
}
