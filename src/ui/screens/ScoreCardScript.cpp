/*
 * Runs the card shown after a run: it fills in the score, matches offers to bars by index and
 * sends a clicked bar's index to GameManager. Init() starts with the back key off and the bars
 * hidden. Animation events then bring the bars in and either point a hand at a lesson's offer or
 * allow the card to be left.
 */
#include "ui/screens/ScoreCardScript.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "framework/localization/LocalizationManager.h"
#include "game/GameManager.h"
#include "game/look/CharacterUIDisplayer.h"
#include "sdk/AnalyticsManager.h"
#include "sdk/VelmoraPlatform.h"
#include "ui/screens/SpotOfferBar.h"
#include "ui/widgets/BitmapDigitDisplay.h"
#include "ui/widgets/PopupBase.h"

void ScoreCardScript::OnStart() {
    for (const Handle<SpotOfferBar>& bar : SpotOfferBars) {
        bar->OnOfferClicked.Subscribe(*this, [this](SpotOfferBar& sender) { OnOfferClicked(sender); });
    }
}

void ScoreCardScript::OnUpdate() {
    // While a popup is displayed, the back key does not also leave the card beneath it.
    if (IsClosable && !PopupBase::APopIsDisplayed() && Input::Instance().BackReleased()) BackToHome();
}

void ScoreCardScript::OnDisable() {
    if (!CharacterDisplayer) return;
    CharacterDisplayer->CleanDisplayer();
    CharacterDisplayer->Owner().SetActive(false);
}

void ScoreCardScript::Init(int score, bool newHighScore, int highScore) {
    IsClosable = false;
    _lastScore = score;
    ScoreDisplay->SetValue(score);
    ScoreSubText->Value =
        newHighScore ? Localize("scorecard_highscore") : Format("{0} {1}", Localize("scorecard_label_best"), highScore);
    Celebration->SetActive(newHighScore);

    const auto offers = std::ssize(GameManager::Instance().SpotOffersToDisplay());
    for (int i = 0; i < std::ssize(SpotOfferBars); ++i) {
        // With two offers, bars 0 and 1 show and bar 2 is switched off. The loop must skip the
        // rest, since InitSpotOffer() looks up an offer at the same index.
        SpotOfferBars[i]->Owner().SetActive(i < offers);
        if (i >= offers) continue;
        InitSpotOffer(i, true);
        // Stays hidden until AnimateSpotOffer() brings it in.
        SpotOfferBars[i]->SetHidden();
    }

    // A new player is led through the first gift and the gacha, with no other way out.
    ButtomButtonsHolder->SetActive(GameManager::DidAlreadyAutoReward() && !GameManager::ShouldDisplayTutoGacha());
    VelmoraPlatform::Instance().HideAdBanner();
}

void ScoreCardScript::InitSpotOffer(int index, bool firstInit) {
    SpotOfferBars.at(index)->SetSpotOffer(GameManager::Instance().SpotOffersToDisplay().at(index), firstInit);
}

void ScoreCardScript::AnimateSpotOffer(int index) { SpotOfferBars.at(index)->AnimiateAppearance(); }

// Looks for the first gift's lesson before the gacha's, so at most one hand shows. During a lesson
// IsClosable stays off here; the end of a reward popup over the card turns it on.
void ScoreCardScript::CheckAutoOpenSpotOffer() {
    SpotOfferBar* lesson = nullptr;
    if (!GameManager::DidAlreadyAutoReward()) {
        lesson = BarOf(SpotOfferTypes::PeriodicGift);
    } else if (GameManager::ShouldDisplayTutoGacha()) {
        lesson = BarOf(SpotOfferTypes::Gacha);
    } else {
        IsClosable = true;
    }
    if (lesson) lesson->EnableTutoHand();
}

SpotOfferBar* ScoreCardScript::BarOf(SpotOfferTypes type) const {
    const int index = GameManager::Instance().GetIndexOfSpotOffer(type);
    // An offer's index is also its bar's index, and a negative one means that it isn't displayed.
    return index < 0 ? nullptr : SpotOfferBars.at(index).Get();
}

void ScoreCardScript::OnOfferClicked(const SpotOfferBar& sender) {
    // Brings back the way out that Init() may have hidden for a lesson.
    ShowButtomButtons();
    // Compares addresses to find the sender's place in the array, which is the index that
    // HandleSpotOffer() takes.
    const auto bar = std::ranges::find(SpotOfferBars, &sender, &Handle<SpotOfferBar>::Get);
    GameManager::Instance().HandleSpotOffer(static_cast<int>(bar - SpotOfferBars.begin()));
}

void ScoreCardScript::SetupDisplayCharacter() {
    std::shared_ptr<Offer> character = GameManager::Instance().InstaBuyCharacterSpot;
    // Without a character set for the spot, a random purchasable one stands in.
    if (!character) character = GameManager::GetRandomPurchasableCharacter(true);
    SpotOfferBar* bar = BarOf(SpotOfferTypes::BuyCharacter);
    if (!character || !bar) return;

    // The card has a single displayer, so it is moved under the bar that needs it. OnDisable()
    // empties it and switches it off.
    CharacterDisplayer->Owner().SetParent(*bar->CharacterDisplayHolder);
    CharacterDisplayer->Owner().SetActive(true);
    CharacterDisplayer->Init(character->Id.Value());
    bar->CharacterDisplayHolder->SetActive(true);
}

void ScoreCardScript::BackToHome() {
    Logger::Info("BAck to home from Score Card call");
    const auto goHome = [](bool /*adDisplayed*/) { GameManager::Instance().ReturnToHomeMenu(true); };
    // Ignores whether an ad was displayed, so the way home doesn't depend on one. With ads
    // disabled it runs at once.
    if (GameManager::AreAdsDisabled()) return goHome(false);
    VelmoraPlatform::Instance().DisplayInterstitialAd("BackHomeInterstitial", goHome);
}

void ScoreCardScript::ShareScoreCard(bool fromScoreCardButton) {
    AnalyticsManager::Instance().TrackDesign("Share", std::nullopt,
                                             {{"Type", fromScoreCardButton ? "ScoreCard" : "SpotOfferShare"}});
    CaptureScreenSrc->Play();
}

void ScoreCardScript::OpenPlatformAchievements() { VelmoraPlatform::Instance().DisplayAchievements(); }

void ScoreCardScript::SetPanelsShown(bool shown) {
    for (const auto& panel : {Background, TopPanel, ButtomPanel}) panel->SetActive(shown);
}
