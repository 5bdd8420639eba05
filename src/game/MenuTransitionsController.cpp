/*
 * Turns requests for a screen into triggers on one animator, and passes the events that its clips
 * send back on to the screen or run concerned. GoBack has no history: it reads the animator's
 * current state and picks the way out from that, so the state names here must match the
 * animator's. Going to the game also builds the level at once, in the mode that the game manager
 * reports.
 */
#include "game/MenuTransitionsController.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Font.h"
#include "framework/Debug.h"
#include "framework/records/LocalRegistryManager.h"
#include "game/GameManager.h"
#include "game/GameViewScript.h"
#include "game/LoadingMenu.h"
#include "game/run/GamePlayScript.h"
#include "ui/screens/HomeMenuController.h"
#include "ui/screens/OptionsScreenManager.h"
#include "ui/screens/PimloGacha.h"
#include "ui/screens/ScoreCardScript.h"

namespace {

constexpr int kShortRunsBeforeReplayPrompt = 3;

}  // namespace

// Point sampling keeps the glyphs' pixels hard-edged when scaled. The font is shared, so its other
// users get the same filter.
void MenuTransitionsController::OnCreate() { PixelFont->Atlas().Filter = FilterMode::Point; }

void MenuTransitionsController::OnUpdate() {
    // Both values start at 1, so the source keeps its own pitch until a clip first moves the
    // field; after that it is written only on a change.
    if (MusicPich != _lastSetMusicPich) Music->Pitch = _lastSetMusicPich = MusicPich;
}

void MenuTransitionsController::Swoosh(std::string_view trigger) {
    ScreenTransitionSound->Play();
    AnimController->SetTrigger(trigger);
}

void MenuTransitionsController::GoToGame() {
    Logger::Info("Go to game");
    AnimController->SetTrigger("GoToGame");
    Gameplay->BuildLevel(GameManager::Instance().TutorialModeIsOn());
}

void MenuTransitionsController::GoToHomeMenu(bool playSwoosh) {
    if (playSwoosh) ScreenTransitionSound->Play();
    GameView->GamePlay->ResetCharacterAnimation();
    AnimController->SetTrigger("GoToHome");
}

void MenuTransitionsController::GoToScoreCard() { AnimController->SetTrigger("GoToScoreCard"); }

void MenuTransitionsController::GoToOptionsMenu(bool startOnMainScreen) {
    OptionsScreen->StartOnMain = startOnMainScreen;
    AnimController->SetTrigger("GoToOptions");
}

void MenuTransitionsController::GoToCatGatcha() {
    ScreenTransitionSound->Play();
    const int price = LocalRegistryManager::Config().GachaPrice;
    // The call both tests and takes the price, so the trigger must depend on its result. The
    // swoosh has already played in either case.
    if (GameManager::Instance().SpendCurrency(price, "CharacterGacha", "CharacterGacha")) {
        AnimController->SetTrigger("GoToCatGatcha");
    }
}

// A state not named below ignores the call. Leaving the options is silent, while the other two
// ways out play the swoosh.
void MenuTransitionsController::GoBack() {
    const std::string& screen = AnimController->CurrentState();
    if (screen == "HomeScreen") {
        Debug::Log("Nothing to do here unless ask if want to leave game for android users.");
    } else if (screen == "OptionsScreen") {
        GoToHomeMenu(false);
    } else if (screen == "SelectCatScreen") {
        GoToHomeMenu(true);
    } else if (screen == "CatGatchaScreen") {
        GoToSelectCat();
    }
}

// Builds without the tutorial whatever the mode, unlike GoToGame.
void MenuTransitionsController::ResetGameplay() { Gameplay->BuildLevel(false); }
void MenuTransitionsController::OnTransitionToGameEnd() { GameView->OnGameViewFinishedTransition(); }
void MenuTransitionsController::OnTransitionOutOfGame() { GameView->OnGameExit(); }
void MenuTransitionsController::ArrivedOnScoreCard() { ScoreCardMenu->CheckAutoOpenSpotOffer(); }
void MenuTransitionsController::AnimateSpotOfferOnScoreCard(int index) { ScoreCardMenu->AnimateSpotOffer(index); }
void MenuTransitionsController::OnGachaReRollEvent() { GachaPanel->InitGacha(true); }
void MenuTransitionsController::StartLoadingAnim() { LoadingMenu->PlayLoadingAnim(); }
void MenuTransitionsController::StopLoadingAnim() { LoadingMenu->StopLoadingAnim(); }

void MenuTransitionsController::OnHomeScreenDisplayed() {
    GameManager& game = GameManager::Instance();
    // An exact match: at 3 the tutorial starts, while 2 or 4 leads to the gift check. One arrival
    // never does both.
    if (game.AutoReplayTutoPopupCounter == kShortRunsBeforeReplayPrompt) {
        HomeMenu->SetTutorialModeAndPlay(true);
    } else {
        game.CheckAndGiftNerioUsers();
    }
}
