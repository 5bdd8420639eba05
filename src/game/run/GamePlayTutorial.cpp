/*
 * Runs the tutorial as a series of rising step numbers. CheckTutorialStops holds the hero at the
 * next stop and freezes the scene; PassTutorialTurn and PassTutorialJump answer whether a tap
 * counts and move on to the step after the stop. After a death, ReviveInTutorial goes back to the
 * step before a lesson, so that its stop is met again. _tutorialStep and _playerCurrentSegment
 * decide what happens next, and _tutorialMode ends it all at the hand-over segment.
 */
#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/text/Format.h"
#include "engine/tween/Tweens.h"
#include "framework/Debug.h"
#include "game/GameViewScript.h"
#include "game/run/GamePlayScript.h"
#include "game/run/TimeWarpScript.h"
#include "game/run/TutorialStep.h"
#include "sdk/AnalyticsManager.h"

namespace {

using namespace TutorialStep;

// Matches whatever segment the hero is in.
constexpr int kAnySegment = -1;
constexpr int kJumpLessonSegment = 2;
constexpr int kDoubleJumpLessonSegment = 4;
constexpr int kFinalPartSegment = 6;
constexpr int kHandOverSegment = 12;

/// A place where the hero is held until the player taps. It is reached from the step before it, and leads to the next.
struct Stop {
    int Step;
    int Segment;
    float Z;
    const char* Name;
    const char* NameAfter;
};

// clang-format off
constexpr Stop kStops[] = {
    {kTapToTurn,        kAnySegment,              17,    "TapToTurn",      "AfterTurn"},
    {kTapToJump,        kJumpLessonSegment,       24,    "TapToJump",      "AfterJump"},
    {kTapToDoubleJump1, kDoubleJumpLessonSegment, 41.1f, "TapToDblJump_1", "AfterDblJump_1"},
    {kTapToDoubleJump2, kDoubleJumpLessonSegment, 45.6f, "TapToDblJump_2", "AfterDblJump_2"},
};
// clang-format on

const Stop* StopOf(int step) {
    // Null for a step that isn't a stop, which is how callers tell waiting steps from the ones
    // between.
    const Stop* stop = std::ranges::find(kStops, step, &Stop::Step);
    return stop == std::end(kStops) ? nullptr : stop;
}

}  // namespace

// Ignored outside the tutorial. The number is padded to two digits, so step 7 named "AfterJump"
// would be reported as 07_AfterJump.
void GamePlayScript::SetTutorialStep(int val, std::string_view prettyName) {
    if (!_tutorialMode) return;
    const std::string step = Format("{0:00}_{1}", val, prettyName);
    Debug::Log("<color=red>Track Tuto Step : " + step + "</color>");
    AnalyticsManager::Instance().TrackDesign("TuotorialStep", std::nullopt, {{"step", step}});
    _tutorialStep = val;
    GameView->ShowTutoStep(val);
}

void GamePlayScript::TutorialPause() {
    // The flag makes a second pause, or a resume without a pause, do nothing.
    if (std::exchange(_isTutorialPaused, true)) return;
    CharacterAnimator->Speed = 0;
    Tweens::PauseAll();
}

void GamePlayScript::TutorialResume() {
    if (!std::exchange(_isTutorialPaused, false)) return;
    CharacterAnimator->Speed = 1;
    Tweens::PlayAll();
}

// Refuses only in segments 0 and 1 while the hero isn't held at the turn stop. Later turns are
// accepted whatever the step.
bool GamePlayScript::PassTutorialTurn() {
    const int segment = _playerCurrentSegment;
    if (segment <= 1 && _tutorialStep != kTapToTurn) return false;

    if (_tutorialStep == kTapToTurn) {
        SetTutorialStep(kAfterTurn, StopOf(kTapToTurn)->NameAfter);
        GameView->HideTutoHand();
    } else if (_tutorialStep == kAfterDoubleJump2 && segment == kFinalPartSegment) {
        SetTutorialStep(kFinalPart, "FinalPart");
        GameView->HideTutoHand();
    }
    // Clears the prompt on entering a lesson or the final part without changing _tutorialStep,
    // which CheckTutorialStops still needs to find the next stop.
    if (segment == kFinalPartSegment || (segment == kDoubleJumpLessonSegment && _tutorialStep == kAfterJump) ||
        (segment == kJumpLessonSegment && _tutorialStep == kAfterTurn)) {
        GameView->ShowTutoStep(kNoPrompt);
    }
    return true;
}

bool GamePlayScript::PassTutorialJump() {
    // The turn stop is left out, so a jump can't answer it. For the others, the step after a stop
    // must be numbered one higher.
    if (const Stop* stop = StopOf(_tutorialStep); stop && stop->Step != kTapToTurn) {
        SetTutorialStep(stop->Step + 1, stop->NameAfter);
        GameView->HideTutoHand();
        return true;
    }
    // The segment after each lesson is for practising it.
    const int segment = _playerCurrentSegment;
    return segment == kJumpLessonSegment + 1 || segment == kDoubleJumpLessonSegment + 1 || segment > kFinalPartSegment;
}

void GamePlayScript::CheckTutorialStops() {
    const Vec3 position = MainCharacter->LocalPosition();
    // Looks one step ahead, so a stop can't fire twice: once it is the current step, the next
    // number is no stop.
    const Stop* stop = StopOf(_tutorialStep + 1);
    if (stop && (stop->Segment == kAnySegment || stop->Segment == _playerCurrentSegment) && position.z >= stop->Z) {
        // A frame may carry the hero past the mark. Arriving at 24.3 puts him back at 24, so the
        // jump starts from the same spot each time.
        MainCharacter->SetLocalPosition({position.x, position.y, stop->Z});
        PlaySound("Tuto", 1, 1);
        SetTutorialStep(stop->Step, stop->Name);
        TutorialPause();
    } else if (_playerCurrentSegment == kHandOverSegment) {
        PlaySound("Tuto", 1, 1);
        SetTutorialStep(kComplete, "TutorialComplete");
        // Cleared after SetTutorialStep, which would otherwise ignore the last step.
        _tutorialMode = false;
        GameView->CompleteTutorial();
    }
}

// The tests run from low to high and rely on rising step numbers. A death at kAfterJump leads back
// to segment 2 with kAfterTurn, so the jump stop comes up again. Past the double jumps, the step
// is kept and the hero returns to the last walked segment.
void GamePlayScript::ReviveInTutorial() {
    if (_tutorialStep <= kAfterTurn) {
        RevivePlayerTuto(0, kStart, 0);
    } else if (_tutorialStep <= kAfterJump) {
        RevivePlayerTuto(kJumpLessonSegment, kAfterTurn, 1);
    } else if (_tutorialStep <= kAfterDoubleJump2) {
        RevivePlayerTuto(kDoubleJumpLessonSegment, kAfterJump, 1);
    } else {
        RevivePlayerTuto(_lastWalkedSegment, _tutorialStep, 1);
    }
}

void GamePlayScript::RevivePlayerTuto(int restoreSegment, int tutoStep, float resumeDelay) {
    // Read before _tutorialStep is overwritten, so that the report names the step where the hero
    // died.
    const std::string step = Format("{0:00}", _tutorialStep);
    Debug::Log("<color=red>Track TutorialDie step" + step + "</color>");
    AnalyticsManager::Instance().TrackDesign("TutorialDie", std::nullopt, {{"step", step}});

    // Set directly, so that going back isn't reported as a new step.
    _tutorialStep = tutoStep;
    BoulderTween.Kill();
    BoulderTransform->SetActive(false);
    RestorePlayerOnTrack(restoreSegment);
    // Counts real time, so a slowed time scale doesn't stretch the delay.
    Tweens::DelayedCall(
        *this, resumeDelay, [this] { Resume(); }, TimeBase::Unscaled);
}

// The slowest zone wins. Starting from 1 means that zones can only slow time down, and that it
// runs at normal speed when none applies.
void GamePlayScript::ComputeTutorialSlowDown() {
    if (!_tutorialMode) return;
    float ratio = 1;
    for (const Handle<TimeWarpScript>& zone : TimeWarps) {
        ratio = std::min(ratio, zone->TimeRatio(MainCharacter->LocalPosition(), _playerGoingRight, _playerTouchGround,
                                                _inJump && !_playerHasDoubleJumped));
    }
    GameView->TutoMatrixHandDisplay(ratio < 1);
    Time::SetScale(ratio);
}
