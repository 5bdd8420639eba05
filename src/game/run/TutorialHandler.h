#pragma once

#include "engine/scene/Node.h"

class Animator;
class GamePlayScript;

/// The prompts and pointing hands of the tutorial, on the game screen.
class TutorialHandler final : public Component {
public:
    Handle<Node> TutoRetry, TutoTurn, TutoShortJump, TutoDoubleJump, TutorialEnd;
    Handle<Node> TutoTurnHand, TutoShortJumpHand, TutoDoubleJumpHand;
    /// The hand of the slow-down zones.
    Handle<Node> MatrixHand;
    Handle<Animator> MatrixHandAnimator;
    /// Followed so that the last message is gone once the player runs freely.
    Handle<GamePlayScript> Run;

    void DisplayTutorialStep(int step);
    void HideTutorialHandOfStopSteps();
    void TutoMatrixHandDisplay(bool display) { MatrixHand->SetActive(display); }

    /// After a death: says to try again, with the hint of the lesson that was failed.
    void ResumeTutorial();
    void EndTutorial();
    void DisableRetryTuto() { TutoRetry->SetActive(false); }
    void DisableTutoEnd();

private:
    void OnStart() override;
    void OnUpdate() override;
    void ShowOnly(const Node* message);

    /// The prompt of the lesson under way, none before the first and after the last.
    Handle<Node> _lesson;
    int _endSegment = 0;
};
