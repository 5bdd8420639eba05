#pragma once

#include <any>
#include <string_view>

#include "engine/scene/Node.h"

class AudioSource;
class ContinueCancelledPopup;
class ContinuePopup;
class GamePlayScript;
class TransitionToResumeController;
class TutorialHandler;

/// The game screen: the score, pausing and resuming, the continue, and the end of a run.
class GameViewScript final : public Component {
public:
    Handle<GamePlayScript> GamePlay;
    Handle<Node> ScoreDisplayer, FPSDisplay;
    Handle<Node> _pauseButton, _pausePopup;
    Handle<ContinuePopup> Continuepopup;
    Handle<ContinueCancelledPopup> CancelContinuePopup;
    Handle<TransitionToResumeController> transitionToResumeControl;
    Handle<::TutorialHandler> TutorialHandler;
    Handle<AudioSource> ResumeSound;
    /// Hides the score, the pause button and the frame rate.
    bool DisableUI = false;

    // Animation events.
    void OnGameViewFinishedTransition();
    void OnGameExit();
    void AllowPausePopupClose();
    void SetAnimationTrigger(std::string_view trigger);

    void ShowPauseButton() { SetPauseButtonShown(true); }
    void HidePauseButton() { SetPauseButtonShown(false); }
    void Pause();
    void Unpause() { ShowPauseButton(); }
    void AnimTransitionToResume(bool continueFromPause);
    void ResumeGame();

    void PromptContinue();
    bool IsOfferingContinue() const;
    void PromptCancelContinue();
    void PrepareEndGame(bool promptContinue);
    void EndGame(const std::any& = {});

    /// Neither play nor a count-down goes on under a reward.
    void HoldForRewardPopup();
    void HideUIForRewardPopup();
    void ShowUIAfterRewardPopup();

    // The tutorial.
    void ShowTutoStep(int step);
    void HideTutoHand();
    void TutoMatrixHandDisplay(bool shouldDisplay);
    void ResumeTutorial();
    void CompleteTutorial();

    void SetUpBanner();
    void RequestBannerDisplay(const std::any& = {}) { SetUpBanner(); }
    void DisableInteractions() {}
    void EnableInteractions() {}
    void LocaliseTexts() {}

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnApplicationPause(bool paused) override;

    void StartAGame();
    /// Only in normal play, with the hero alive and running.
    void PauseIfPlaying();
    void SetPauseButtonShown(bool shown);
    static void OnPromptCancelContinueClosed(ContinueCancelledPopup& sender);
    static void BannerDisplayed(bool displayed);

    Handle<Node> _popupUnderReward;
    bool _gameStarted = false;
    bool _waitingAContinueResume = false;
    bool _backButtonCanPause = false;
};
