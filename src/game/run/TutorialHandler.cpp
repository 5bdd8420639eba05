/*
 * Switches the tutorial's messages and hands as the steps go by. DisplayTutorialStep shows a
 * prompt and remembers it as the lesson, which ResumeTutorial brings back beside the retry
 * message. EndTutorial shows the last message and notes the segment; then a timer or OnUpdate,
 * whichever is first, turns the whole node off.
 */
#include "game/run/TutorialHandler.h"

#include "engine/animation/Animator.h"
#include "engine/tween/Tweens.h"
#include "game/run/GamePlayScript.h"
#include "game/run/TutorialStep.h"

namespace {

constexpr float kHandSpeed = 2;
constexpr float kRetrySeconds = 0.8f;
constexpr float kEndSeconds = 2;

}  // namespace

void TutorialHandler::OnStart() {
    MatrixHandAnimator->Speed = kHandSpeed;
    for (const auto& hand : {TutoTurnHand, TutoShortJumpHand, TutoDoubleJumpHand}) {
        hand->Require<Animator>().Speed = kHandSpeed;
    }
}

void TutorialHandler::OnUpdate() {
    // The free run begins on the segment after the one where the tutorial ended.
    if (TutorialEnd->IsActiveSelf() && Run && Run->Hero()._playerCurrentSegment > _endSegment) DisableTutoEnd();
}

// At most one message stays on; null turns them all off. The hands are not touched here.
void TutorialHandler::ShowOnly(const Node* message) {
    for (const auto& each : {TutoRetry, TutoTurn, TutoShortJump, TutoDoubleJump, TutorialEnd}) {
        each->SetActive(each == message);
    }
}

void TutorialHandler::DisplayTutorialStep(int step) {
    const auto prompt = [&](Node& message, Node& hand) {
        ShowOnly(&message);
        hand.SetActive(true);
        // Kept after the prompt is hidden, so that a later retry can show the same hint.
        _lesson = message;
    };
    switch (step) {
        case TutorialStep::kTapToTurn: return prompt(*TutoTurn, *TutoTurnHand);
        case TutorialStep::kTapToJump: return prompt(*TutoShortJump, *TutoShortJumpHand);
        case TutorialStep::kTapToDoubleJump1:
        case TutorialStep::kTapToDoubleJump2: return prompt(*TutoDoubleJump, *TutoDoubleJumpHand);
        // Hides the messages but leaves `_lesson` set, since the hero may still fail what was just
        // taught.
        case TutorialStep::kNoPrompt: return ShowOnly(nullptr);
        // No lesson applies at these steps, so a retry shows no hint. Messages already on screen
        // stay.
        case TutorialStep::kStart:
        case TutorialStep::kFinalPart: _lesson = nullptr; return;
        default: return;
    }
}

void TutorialHandler::HideTutorialHandOfStopSteps() { DisplayTutorialStep(TutorialStep::kNoPrompt); }

void TutorialHandler::ResumeTutorial() {
    // ShowOnly turns the lesson's message off as well, so it has to come first and the hint be
    // switched on after it.
    ShowOnly(TutoRetry);
    if (_lesson) _lesson->SetActive(true);
    Tweens::DelayedCall(
        *this, kRetrySeconds,
        [this] {
            DisableRetryTuto();
            // Unless the hero has come to the lesson's stop meanwhile, which shows it anew.
            if (_lesson && Run && !Run->IsHeldByTutorial()) _lesson->SetActive(false);
        },
        TimeBase::Unscaled);
}

void TutorialHandler::EndTutorial() {
    ShowOnly(TutorialEnd);
    _lesson = nullptr;
    // Noted now so that OnUpdate can tell when the hero has moved on to a later segment.
    _endSegment = Run ? Run->Hero()._playerCurrentSegment : 0;
    Tweens::DelayedCall(
        *this, kEndSeconds, [this] { DisableTutoEnd(); }, TimeBase::Unscaled);
}

// May run twice, from OnUpdate and from the timer; the second run sets the same states again.
void TutorialHandler::DisableTutoEnd() {
    TutorialEnd->SetActive(false);
    Owner().SetActive(false);
}
