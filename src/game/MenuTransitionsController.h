#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/Component.h"

class Animator;
class AudioSource;
class Font;
class GamePlayScript;
class GameViewScript;
class HomeMenuController;
class LoadingMenu;
class OptionsScreenManager;
class PimloGacha;
class ScoreCardScript;

/// The only code that sets the triggers of the screen state machine, whose clips call back into it.
class MenuTransitionsController final : public Component {
public:
    Handle<Animator> AnimController;
    Handle<::LoadingMenu> LoadingMenu;
    Handle<HomeMenuController> HomeMenu;
    Handle<GameViewScript> GameView;
    Handle<ScoreCardScript> ScoreCardMenu;
    Handle<OptionsScreenManager> OptionsScreen;
    Handle<PimloGacha> GachaPanel;
    Handle<GamePlayScript> Gameplay;
    Handle<AudioSource> ScreenTransitionSound;
    Handle<AudioSource> Music;
    std::shared_ptr<Font> PixelFont;
    /// The clips animate it.
    float MusicPich = 1;

    void GoToGame();
    void GoToHomeMenu(bool playSwoosh);
    void GoToScoreCard();
    void GoToOptionsMenu(bool startOnMainScreen);
    void GoToSelectCat() { Swoosh("GoToSelectCat"); }
    /// Takes the gacha's price; with too few coins the shop opens instead.
    void GoToCatGatcha();
    void GoToCoinShop() { Swoosh("GoToCoinShop"); }
    void CloseCoinShop() { Swoosh("CloseCoinShop"); }
    void GachaReRoll() { Swoosh("GachaReRoll"); }
    void GoToCredits() { Swoosh("GoToCredits"); }
    void GoBack();

    // Animation events.
    void ResetGameplay();
    void OnTransitionToGameEnd();
    void OnTransitionOutOfGame();
    void ArrivedOnScoreCard();
    void AnimateSpotOfferOnScoreCard(int index);
    void OnHomeScreenDisplayed();
    void OnGachaReRollEvent();
    void StartLoadingAnim();
    void StopLoadingAnim();
    void ArrivedOnGameScreen() {}
    void StartANewGame() {}

private:
    void OnCreate() override;
    void OnUpdate() override;
    void Swoosh(std::string_view trigger);

    float _lastSetMusicPich = 1;
};
