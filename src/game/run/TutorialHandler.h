#pragma once

#include "engine/scene/Node.h"

class Animator;

/// The prompts and pointing hands of the tutorial, on the game screen.
class TutorialHandler final : public Component {
public:
    Handle<Node> TutoRetry, TutoTurn, TutoShortJump, TutoDoubleJump, TutorialEnd;
    Handle<Node> TutoTurnHand, TutoShortJumpHand, TutoDoubleJumpHand;
    /// The hand of the slow-down zones.
    Handle<Node> MatrixHand;
    Handle<Animator> MatrixHandAnimator;

    void DisplayTutorialStep(int step);
    void HideTutorialHandOfStopSteps();
    void TutoMatrixHandDisplay(bool display) { MatrixHand->SetActive(display); }

    /// After a death: says to try again.
    void ResumeTutorial();
    void EndTutorial();
    void DisableRetryTuto() { TutoRetry->SetActive(false); }
    void DisableTutoEnd();

private:
    void OnStart() override;
    void ShowOnly(const Node* message);
};
