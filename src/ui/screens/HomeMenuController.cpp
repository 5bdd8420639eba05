/*
 * Runs the home screen around _canCloseGame, which decides whether the back key may bring up the
 * exit prompt. The flag is set when the screen is enabled, cleared before the prompt, the tutorial
 * suggestion or a new game takes over, and set again when either popup is dismissed.
 */
#include "ui/screens/HomeMenuController.h"

#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "framework/Debug.h"
#include "game/GameManager.h"
#include "game/GameViewScript.h"
#include "game/run/GamePlayScript.h"
#include "sdk/AnalyticsManager.h"
#include "sdk/VelmoraPlatform.h"
#include "sdk/ads/AdsMediationManager.h"
#include "sdk/overlay/VelmoraCanvas.h"
#include "ui/widgets/PopupBase.h"
#include "ui/widgets/TextLocalizer.h"

namespace {

constexpr float kExitPromptDelay = 0.5f;

}  // namespace

void HomeMenuController::OnStart() {
    AdsMediationManager& ads = AdsMediationManager::Instance();
    Debug::Log("Rewarded video available : " + ToText(ads.IsRewardedVideAvailable()));
    Debug::Log("Interstitial available : " + ToText(ads.IsAnInterstitialAvailable()));
}

void HomeMenuController::OnEnable() {
    // Only the first showing repeats the loading screen's subtitle. Later ones pass an empty
    // string, which makes SetFakeTitle generate a new phrase.
    SetFakeTitle(*FakeTitleText, std::exchange(_firstTime, false) ? FakeTitleTextLoadingScreen->Value : "");
    _canCloseGame = true;
    UpdateDisplay();
    TutoPopup->SetActive(false);
    GameManager::Instance().GameView->GamePlay->Owner().SetActive(true);
}

void HomeMenuController::OnUpdate() {
    if (!Input::Instance().BackReleased()) return;
    if (TutoPopup->IsActiveSelf()) {
        TutoPopup->SetActive(false);
        // Until the delay has passed the back key does nothing, so a quick second press does not
        // go straight on to the exit prompt.
        CallbackInvoker::Instance().InvokeCallback(std::bind_front(&HomeMenuController::ReEnableClose, this), {},
                                                   kExitPromptDelay);
    } else if (_canCloseGame && !PopupBase::APopIsDisplayed()) {
        _canCloseGame = false;
        VelmoraCanvas::Instance().DisplayExitgame(std::bind_front(&HomeMenuController::OnExitGamePopupClosed, this));
    }
}

void HomeMenuController::StartNewGame() {
    _canCloseGame = false;
    // The game starts whether or not an ad was shown, so the argument is ignored.
    const auto start = [](bool /*adDisplayed*/) { GameManager::Instance().StartaNewGame(); };
    if (GameManager::AreAdsDisabled()) return start(false);
    VelmoraPlatform::Instance().DisplayInterstitialAd("FirstPlayInterstitial", start);
}

void HomeMenuController::UpdateDisplay() {
    TapToPlayText->LocalizeText();
    GameManager::Instance().UpdateCurrencyDisplay();
}

void HomeMenuController::SetTutorialModeAndPlay(bool autoOpen) {
    if (autoOpen) {
        // An automatic suggestion restarts the counter, as does accepting one in ReplayTutorial;
        // opening the popup by hand leaves it alone.
        GameManager::Instance().AutoReplayTutoPopupCounter = 0;
        AnalyticsManager::Instance().TrackDesign("SuggestReplayTutorial");
        Debug::Log("<color=red>Track Track Suggest replay tutorial</color>");
    }
    _canCloseGame = false;
    TutoPopup->SetActive(true);
}

void HomeMenuController::ReplayTutorial() {
    GameManager& game = GameManager::Instance();
    game.AutoReplayTutoPopupCounter = 0;
    TutoPopup->SetActive(false);
    // Must precede StartNewGame, which starts the game before it returns when ads are disabled.
    game.SetTutorialModeIsOn(true);
    Debug::Log("<color=red>Track TutorialReplay</color>");
    AnalyticsManager::Instance().TrackDesign("TutorialReplay");
    StartNewGame();
}

void HomeMenuController::CancelReplayTotorial() {
    TutoPopup->SetActive(false);
    _canCloseGame = true;
}
