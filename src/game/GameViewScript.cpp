/*
 * Drives the game screen around a run: start, pause, continue, countdown and end. OnEnable starts
 * GamePlay; PrepareEndGame either offers a continue or ends the game after a delay, and EndGame
 * hands over to GameManager for the score card. Pause and continue both go through
 * AnimTransitionToResume and then ResumeGame, which tells them apart by _waitingAContinueResume.
 */
#include "game/GameViewScript.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "framework/Debug.h"
#include "framework/records/LocalRegistryManager.h"
#include "game/GameManager.h"
#include "game/TransitionToResumeController.h"
#include "game/run/GamePlayScript.h"
#include "game/run/TutorialHandler.h"
#include "sdk/AnalyticsManager.h"
#include "sdk/VelmoraPlatform.h"
#include "ui/screens/ContinueCancelledPopup.h"
#include "ui/screens/ContinuePopup.h"

namespace {

constexpr float kStopDelay = 1;

}  // namespace

void GameViewScript::OnEnable() {
    GamePlay->Owner().SetActive(true);
    StartAGame();
}

void GameViewScript::StartAGame() {
    GamePlay->StartPlay();
    ScoreDisplayer->SetActive(!DisableUI);
}

void GameViewScript::OnDisable() { VelmoraPlatform::Instance().HideAdBanner(); }

void GameViewScript::OnUpdate() {
    if (_backButtonCanPause && Input::Instance().BackPressed()) PauseIfPlaying();
}

void GameViewScript::OnApplicationPause(bool paused) {
    // Coming back to the foreground does nothing here, so the run stays paused until it is resumed
    // from the popup.
    if (paused) PauseIfPlaying();
}

void GameViewScript::PauseIfPlaying() {
    if (GamePlay->CanAutoPauseGame()) Pause();
}

void GameViewScript::OnGameViewFinishedTransition() {
    _gameStarted = true;
    const bool isTutorial = GameManager::Instance().TutorialModeIsOn();
    // Going to the background can pause the run while the screen is still sliding in.
    SetPauseButtonShown(!isTutorial && !GamePlay->IsPaused());
    TutorialHandler->Owner().SetActive(isTutorial);
    // Must come after SetPauseButtonShown, which may have just shown the button.
    if (DisableUI) HidePauseButton();
    FPSDisplay->SetActive(!DisableUI && GameManager::Progress().DisplayFPS);
}

void GameViewScript::OnGameExit() {
    _gameStarted = false;
    SetAnimationTrigger("EndGame");
}

void GameViewScript::SetAnimationTrigger(std::string_view trigger) { Owner().Require<Animator>().SetTrigger(trigger); }

void GameViewScript::SetPauseButtonShown(bool shown) {
    _pauseButton->SetActive(shown);
    // The back key follows the button, so it cannot pause while the button is hidden, as in the
    // tutorial.
    _backButtonCanPause = shown;
}

void GameViewScript::Pause() {
    SetAnimationTrigger("AnimPausePopup");
    HidePauseButton();
    // Before the popup shows, or its own tweens would be held too.
    GamePlay->PauseGameplay();
    _pausePopup->SetActive(true);
}

void GameViewScript::AllowPausePopupClose() { _pausePopup->Require<PopupBase>().IsClosable = true; }

void GameViewScript::AnimTransitionToResume(bool continueFromPause) {
    _pausePopup->SetActive(false);
    ResumeSound->Play();
    // On a continue the player has to be back on the track before the countdown; after a pause
    // there is nothing to restore.
    if (!continueFromPause) GamePlay->RestorePlayerOnTrack(-1);
    transitionToResumeControl->StartCountDown();
}

void GameViewScript::ResumeGame() {
    ShowPauseButton();
    // Reads and clears the flag together, so a later resume from pause is not mistaken for a
    // continue.
    if (std::exchange(_waitingAContinueResume, false)) {
        GamePlay->Resume();
    } else {
        GamePlay->ResumeGameplay();
    }
}

void GameViewScript::PromptContinue() {
    HidePauseButton();
    _waitingAContinueResume = true;
    // When Init returns false no popup is shown here, and the flag stays set until ResumeGame,
    // EndGame or PromptCancelContinue clears it.
    if (!Continuepopup->Init(LocalRegistryManager::Config().ContinueCost.Value() > 0, false)) return;
    SetAnimationTrigger("AnimContinuePopup");
    Continuepopup->Owner().SetActive(true);
}

bool GameViewScript::IsOfferingContinue() const {
    // The flag stays set through the countdown after an accepted continue, so the countdown has to
    // be ruled out.
    return _waitingAContinueResume && !transitionToResumeControl->IsCounting();
}

void GameViewScript::PromptCancelContinue() {
    _waitingAContinueResume = false;
    // The run ends only when this popup closes and calls back, through InitiateGameEnd to EndGame.
    CancelContinuePopup->Show(OnPromptCancelContinueClosed);
}

void GameViewScript::OnPromptCancelContinueClosed(ContinueCancelledPopup& /*sender*/) {
    GameManager::Instance().InitiateGameEnd();
}

void GameViewScript::PrepareEndGame(bool promptContinue) {
    HidePauseButton();
    if (promptContinue) return PromptContinue();
    CallbackInvoker::Instance().InvokeCallback(std::bind_front(&GameViewScript::EndGame, this), {}, kStopDelay);
}

void GameViewScript::EndGame(const std::any&) {
    _waitingAContinueResume = false;
    VelmoraPlatform::Instance().HideAdBanner();
    HidePauseButton();
    AnalyticsManager::Instance().TrackDesign("FinishGame");
    // False lets NextSpotOffer add this run to PlayIndex.
    GameManager::Instance().ShowScoreCard(false);
}

void GameViewScript::HoldForRewardPopup() {
    PauseIfPlaying();
    transitionToResumeControl->Hold();
}

void GameViewScript::HideUIForRewardPopup() {
    for (Node* popup : {&Continuepopup->Owner(), _pausePopup.Get()}) {
        // Noted before it is switched off. With neither popup active an earlier note is kept, so
        // calling this twice still brings the popup back.
        if (popup->IsActiveSelf()) _popupUnderReward = popup;
        popup->SetActive(false);
    }
}

void GameViewScript::ShowUIAfterRewardPopup() {
    if (transitionToResumeControl->Release()) ResumeSound->Play();
    // Clears the note, so a second call finds no popup to show.
    Node* popup = std::exchange(_popupUnderReward, nullptr);
    if (!popup) return;
    popup->SetActive(true);
    popup->Require<PopupBase>().IsClosable = true;
}

void GameViewScript::ShowTutoStep(int step) { TutorialHandler->DisplayTutorialStep(step); }
void GameViewScript::HideTutoHand() { TutorialHandler->HideTutorialHandOfStopSteps(); }
void GameViewScript::TutoMatrixHandDisplay(bool shouldDisplay) {
    TutorialHandler->TutoMatrixHandDisplay(shouldDisplay);
}
void GameViewScript::ResumeTutorial() { TutorialHandler->ResumeTutorial(); }

void GameViewScript::CompleteTutorial() {
    // Records the tutorial as played and ends a forced replay, so TutorialModeIsOn turns false.
    GameManager::Instance().EndTutorial();
    ShowPauseButton();
    TutorialHandler->EndTutorial();
}

void GameViewScript::SetUpBanner() {
    if (GameManager::AreAdsDisabled()) return;
    VelmoraPlatform::Instance().DisplayAdBanner("InGameBanner", BannerDisplayed, true);
}

void GameViewScript::BannerDisplayed(bool displayed) { Debug::Log("Gameview get banner cb : " + ToText(displayed)); }
