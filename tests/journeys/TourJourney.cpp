/*
 * Walks one game session per language and screen shape through the menus, shop, popups, a run, the
 * score card, rewards and the tutorial, inspecting the texts at each stop. The texts of the
 * language before are gathered just ahead of the switch, and most stops compare what is on screen
 * with them. The visits share one running game and its saved progress, and each starts on the
 * screen where the one before it ended, so their order in the test body matters. At the end, the
 * keys that the localization manager could not find must come to nothing.
 */
#include "engine/core/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/text/Strings.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/records/LocalRegistryManager.h"
#include "game/GameViewScript.h"
#include "game/run/GamePlayScript.h"
#include "game/run/TutorialStep.h"
#include "journeys/CharacterJourney.h"
#include "sdk/overlay/VelmoraCanvas.h"
#include "ui/screens/ContinueCancelledPopup.h"
#include "ui/screens/HomeMenuController.h"
#include "ui/screens/PimloGacha.h"
#include "ui/screens/PimloSelector.h"
#include "ui/screens/RewardPopup.h"
#include "ui/screens/ScoreCardScript.h"
#include "ui/screens/SpotOfferBar.h"
#include "ui/widgets/PopupBase.h"

using testing::IsEmpty;

namespace {

// `Name` goes into the test's name as well as into inspection labels. GoogleTest takes only
// letters, digits and underscores there, hence "9by19_5" with no point in it.
struct Shape {
    const char* Name;
    int Width, Height;
};

// The names are width by height: 540 x 1170 is 9 by 19.5, since 540 / 9 = 60 and 60 x 19.5 = 1170.
constexpr Shape kShapes[] = {{"9by16", 540, 960}, {"9by19_5", 540, 1170}, {"3by4", 720, 960}};

struct Setup {
    std::string Language;
    Shape Screen;
};

std::vector<Setup> AllSetups() {
    std::vector<Setup> setups;
    for (const char* language : LocalizationManager::SupportedLocales) {
        for (const Shape& shape : kShapes) setups.push_back({language, shape});
    }
    return setups;
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of `Setup`.
// It makes the parameter's part of the test name, such as "fr_9by16".
void PrintTo(const Setup& setup, std::ostream* out) { *out << setup.Language << '_' << setup.Screen.Name; }

/// By then a popup has stopped growing.
constexpr double kSettleSeconds = 0.6;

// A key is what stands before the first semicolon of a line. A line without one counts whole,
// because `find` then gives `npos`, and a repeated key is kept once.
std::set<std::string> AllKeys() {
    std::set<std::string> keys;
    const std::string table = Resources::ReadText(LocalizationManager::Instance().LocalizationFileName()).value();
    for (const std::string& line : Strings::Split(table, "\n", Strings::Empty::Drop)) {
        keys.insert(line.substr(0, line.find(';')));
    }
    return keys;
}

/// Visits every screen and popup in one launch, in a language that the player has just chosen.
class Tour : public CharacterJourney, public testing::WithParamInterface<Setup> {
protected:
    // `Screen` is declared further down but has a default initializer, so it is already set when
    // this body runs. The size has to be in `Options` before `Arrive` launches the game.
    Tour() {
        Options.Width = Screen.Width;
        Options.Height = Screen.Height;
    }

    static GameManager& Manager() { return GameManager::Instance(); }

    /// Every text in sight fits, and none is a bare key or left over from the language before.
    void Look(std::string_view place) {
        // The label joins place, language and shape, as in "loading-fr-9by16", so that no two
        // setups share one. Until `ChooseLanguage` has filled `_staleTexts`, the check below can't
        // fail.
        for (const DriverState::Text& text : Inspect(Format("{0}-{1}-{2}", place, Language, Screen.Name)).Texts) {
            EXPECT_FALSE(_staleTexts.contains(text.Value)) << place << " still says \"" << text.Value << '"';
        }
    }

    /// As `Look`, at a place that is known by one of its texts.
    void LookFor(const std::string& text, std::string_view place) {
        // An expectation and not an assertion, so that a missing text still lets the whole place
        // be looked at and the tour go on.
        EXPECT_TRUE(State().ShowsText(text)) << place << " does not say \"" << text << '"';
        Look(place);
    }

    // The key serves twice: its translation must be on screen, and the key itself names the place
    // in labels and messages.
    void SettleAndLookFor(std::string_view key) {
        Game().Wait(kSettleSeconds);
        LookFor(Localize(key), key);
    }

    void Arrive() {
        Launch();
        Look("loading");
        Game().Wait(1.6);
        AwaitScreen("HomeScreen");
        GameProgressData& progress = GameManager::Progress();
        progress.DidAutoReward = progress.TutoGachaDisplayed = true;
        Manager().EndTutorial();
        // The tutorial's track is laid by now in place of a normal one.
        Manager().GameView->GamePlay->ForceRebuild = true;
    }

    // Takes every text of the old language before the switch, then strikes out those that the new
    // language also uses. A word spelt alike in both, such as a name, is therefore not reported as
    // left over.
    void ChooseLanguage() {
        LocalizationManager& localization = LocalizationManager::Instance();
        // The current language can't be chosen.
        if (localization.LanguageCodeSuffix() == Language) localization.LoadLocalization("fr");
        const std::vector<std::string> names = localization.LanguagesNamesList();
        // The language buttons are numbered in the order of this list, so the position of the
        // native name gives the button: third in the list is "Language2".
        const auto index = std::ranges::find(names, localization.GetLanguageNativeName(Language)) - names.begin();
        const std::set<std::string> keys = AllKeys();
        // Both the bare key and its old translation go in, so a label that shows "options_title"
        // itself is caught as well. This has to come before the clicks, while `Localize` still
        // answers in the old language.
        for (const std::string& key : keys) _staleTexts.insert({key, Localize(key)});
        Click("Options");
        Click("Language");
        Click(Format("Language{0}", index));
        // Must stop here on failure. Had the language not changed, the loop below would strike out
        // all the old texts and leave `Look` nothing to compare with.
        ASSERT_EQ(localization.LanguageCodeSuffix(), Language);
        for (const std::string& key : keys) _staleTexts.erase(Localize(key));
    }

    // Carries on from the options that `ChooseLanguage` left open, and returns to the home screen
    // for the next visit.
    void VisitOptionsAndCredits() {
        Click("Notifications");
        SettleAndLookFor("options_title");
        Click("Language");
        SettleAndLookFor("options_label_sel_lang");
        // Counts the disabled buttons of the whole state, not just those in the list, so any other
        // disabled button in view would break this too.
        EXPECT_EQ(std::ranges::count(State().Buttons, false, &DriverState::Button::Enabled), 1) << "the current one";
        Click("Back");

        Click("Credits");
        AwaitScreen("CreditsScreen");
        SettleAndLookFor("credits_about");
        auto& list = *Scene::Root().FindDescendant("CreditsScreen")->GetInChildren<ScrollView>();
        // The list is longer than one view, so it is looked at halfway and again at its very end,
        // where the thanks are.
        list.SetOffset(list.Range() / 2);
        Look("credits-middle");
        list.SetOffset(list.Range());
        SettleAndLookFor("credits_thanks");
        Click("Close");
        AwaitScreen("HomeScreen");
    }

    void VisitHomeAndShop() {
        SettleAndLookFor("home_tap_to_play");
        Manager().NerioGiftPopup->SetActive(true);
        SettleAndLookFor("gift_popup_body");
        Click("Close");

        Click("Coins");
        SettleAndLookFor("coinshop_title");
        Click("Pack0");
        // Each pair is a panel and the button that leaves it: "credit_card" leads on to the second
        // panel, so the order counts. `Inspect` is called without `Look`, which would take English
        // for stale whenever English was the language before.
        for (const auto& [panel, button] : {std::pair{"DepositInfoUI", "credit_card"}, {"CreditCardUI", "_OnClose_"}}) {
            AwaitPanel(panel);
            Game().Wait(kSettleSeconds);
            // The payment panels are in English whatever the language.
            Inspect(Format("{0}-{1}", panel, Screen.Name));
            Click(button);
        }
        Click("OnClose");
        Click("Close");
    }

    void VisitOverlay() {
        VelmoraCanvas& overlay = VelmoraCanvas::Instance();
        // Each popup is raised by a direct call, looked at and closed with Back. Both the dark
        // backdrop and the popup must be gone afterwards, or the next one would open on top of it.
        const auto lookAndDismiss = [&](std::string_view key) {
            SettleAndLookFor(key);
            Game().Back();
            EXPECT_FALSE(overlay.BlackScreen->Owner().IsActive() || PopupBase::APopIsDisplayed()) << key;
        };
        for (const char* key : {"restore_x_purchase", "restore_nopurchase", "inapp_errormessage_purchaseerror",
                                "no_ads_purchased_msg", "cancelcontinue_message"}) {
            overlay.ShowMessagePopup(key);
            lookAndDismiss(key);
        }
        // Here the text looked for is that of the extra button and not the message, which shows
        // that the button is there at all.
        overlay.ShowMessagePopup("inapp_errormessage_purchaseunvalid", nullptr, "no_button", true, true, nullptr,
                                 "contact_support_button");
        lookAndDismiss("contact_support_button");
        overlay.DisplayFeedbackPopup(nullptr);
        lookAndDismiss("feedback_popup_body");
        overlay.DisplayRatingPopup(nullptr);
        lookAndDismiss("rating_popup_body");
        overlay.DisplayGameNeedUpdate(false);
        lookAndDismiss("need_client_update_body");
        overlay.DisplayRequestNotifications(nullptr);
        lookAndDismiss("request_notifs_body");

        // The picture has to be in the data folder before `InitCrossPromo` is given its name, and
        // the short wait lets some frames pass before the popup is asked for.
        Data.Write("Content/promo.png", Bitmap(30, 40, {60, 150, 220, 255}).EncodePng());
        overlay.InitCrossPromo("promo.png", "https://other-game.invalid/");
        Game().Wait(0.1);
        overlay.DisplayCrossPromo(nullptr);
        lookAndDismiss("crosspromo_browse_button");

        // With no popup open, Back brings up the exit prompt. The Back inside `lookAndDismiss`
        // then closes that prompt instead of raising another.
        Game().Back();
        lookAndDismiss("exit_popup_body");
    }

    void VisitSelectorAndGacha() {
        OpenSelector();
        LookFor(Localize("selector_play_button"), "selector");
        StepRight();
        LookFor(Localize("selector_buy_button"), "selector-locked");

        const std::vector<std::string> cast = Cast();
        // Compares translated names by `size()`, which counts bytes: "é" in UTF-8 counts as two.
        // The cast must not be empty, as `max` needs at least one element.
        const std::string longest = std::ranges::max(cast, {}, [](const auto& id) { return Localize(id).size(); });
        // A copy, not a reference, because the list itself is about to be narrowed to a single
        // offer.
        const auto offers = LocalRegistryManager::Config().Offers;
        OfferOnly({longest});
        Click("Gacha");
        Game().Wait(2.2);
        SettleAndLookFor("gacha_new_character");
        // With one character on offer and that one just won, a second draw can only repeat it,
        // which brings up the text for a character already owned.
        Manager().Gacha->InitGacha(false);
        LookFor(Localize("gacha_already_owned"), "gacha-again");
        // `Cast` reads this list afresh on each call, so without the full list back,
        // `VisitScoreCard` would go through too few characters.
        LocalRegistryManager::Config().Offers = offers;

        Click("OK");
        AwaitCarousel();
        LookFor(Localize(longest), "selector-longest");
        Click("Home");
    }

    void VisitRun() {
        Click("Play");
        AwaitScreen("GameScreen");
        Click("Pause");
        SettleAndLookFor("pause_popup_title");
        Click("Resume");
        Game().Wait(kSettleSeconds);
        Look("countdown");
        // Nothing steers the hero after the countdown, so the run ends by itself and this panel
        // opens.
        AwaitPanel("ContinuePopup");
        SettleAndLookFor("continue_decline_button");
        Manager().GameView->HideUIForRewardPopup();
        Manager().GameView->PromptCancelContinue();
        SettleAndLookFor("cancelcontinue_message");
        Click("OK");
        AwaitScreen("ScoreCardScreen");
    }

    void VisitScoreCard() {
        ScoreCardScript& card = *Manager().ScoreCard;
        SettleAndLookFor("scorecard_title");
        for (const bool isNewBest : {true, false}) {
            card.Init(1234, isNewBest, 12345);
            Look("best-score");
        }

        SpotOfferBar& bar = *card.SpotOfferBars[0];
        card.AnimateSpotOffer(0);
        Game().Wait(kSettleSeconds);
        // Compares the screen with whatever the bar holds at that moment, so no key is needed for
        // each offer. What is tested is that the text is visible, fits and is not stale.
        const auto lookAtOffer = [&](SpotOfferTypes offer) {
            bar.SetSpotOffer(offer, false);
            LookFor(bar.BarText->Value, Format("offer-{0}", NameOf(offer)));
        };

        using enum SpotOfferTypes;
        GameProgressData& progress = GameManager::Progress();
        progress.DisabledAds = false;
        for (const SpotOfferTypes offer : {RemoveAds, PeriodicGift, VideoGift, Share, Quorvo, Gacha}) {
            lookAtOffer(offer);
        }
        progress.DisabledAds = true;
        // The periodic gift is shown a second time with other progress behind it: ads disabled, a
        // gift taken a minute ago and an index of 99.
        progress.LastPeriodicGift = DateTime::Now().AddMinutes(-1);
        progress.LastPeriodicGiftIndex = 99;
        lookAtOffer(PeriodicGift);

        // Nobody may be owned while the purchase offers are shown. Gift characters are in the cast
        // too, and an id for which no offer is found is passed over.
        progress.OwnedCharacters.clear();
        for (const std::string& id : Cast()) {
            Manager().InstaBuyCharacterSpot = LocalRegistryManager::Config().GetOfferById(id);
            if (Manager().InstaBuyCharacterSpot) lookAtOffer(BuyCharacter);
        }

        for (const std::string& id : Cast()) progress.OwnedCharacters.insert(id);
        progress.UnlockedBGs = {0, 1, 2, 3};
        std::set<std::string> captions;
        // Missions are drawn over and over, but each caption is looked at only the first time,
        // when `insert` reports it as new.
        for (int draw = 0; draw < 1500; ++draw) {
            GameManager::StartNewMission();
            if (captions.insert(GameManager::MissionCaption()).second) lookAtOffer(Challenge);
        }
        // Fifteen captions name nothing, and one more is due per character and per background: a
        // cast of 20 with 4 backgrounds makes 39. Two missions with the same wording, or one that
        // never came up, make the count fall short.
        EXPECT_EQ(captions.size(), 15 + Cast().size() + progress.UnlockedBGs.size()) << "two missions take a name";
    }

    void VisitRewards() {
        for (const char* title :
             {"reward_title_freegift", "reward_title_double", "reward_title_rewardedvideo", "thanks_for_purchase"}) {
            Manager().GiveCoinReward(15000, title, 1, "", false);
            // Switched on by hand, so that the button's caption is looked at under every title.
            Manager().RewardPopup->DoubleButton->SetActive(true);
            SettleAndLookFor(title);
            Click("OK");
            Game().Wait(kSettleSeconds);
        }
        Click("Home");
        AwaitScreen("HomeScreen");
    }

    void VisitTutorial() {
        Manager().HomeMenu->SetTutorialModeAndPlay(false);
        SettleAndLookFor("tuto_replay_body");
        Click("Yes");
        // The hero is held there, so no other prompt comes in between.
        ASSERT_TRUE(WaitUntil([](const DriverState& state) { return state.ShowsText(Localize("tuto_turn")); }));
        SettleAndLookFor("tuto_turn");
        GameViewScript& view = *Manager().GameView;
        // The later steps are called up directly, so their texts don't depend on the hero reaching
        // those places in the track.
        view.ShowTutoStep(TutorialStep::kTapToJump);
        SettleAndLookFor("tuto_jump");
        view.ShowTutoStep(TutorialStep::kTapToDoubleJump1);
        SettleAndLookFor("tuto_double_jump");
        view.ResumeTutorial();
        SettleAndLookFor("tuto_retry");
        view.CompleteTutorial();
        SettleAndLookFor("tuto_end");
    }

    // Gives ids and not names: first the characters in the current offers, then the gift
    // characters.
    static std::vector<std::string> Cast() {
        std::vector<std::string> ids;
        for (const auto& offer : LocalRegistryManager::Config().Offers) {
            if (offer->Content == Offer::kCharacter) ids.push_back(offer->Id);
        }
        ids.insert(ids.end(), std::begin(GameManager::kGiftCharacters), std::end(GameManager::kGiftCharacters));
        return ids;
    }

    const std::string Language = GetParam().Language;
    const Shape Screen = GetParam().Screen;

private:
    std::set<std::string> _staleTexts;
};

TEST_P(Tour, EveryTextIsInTheTableAndFits) {
    Arrive();
    ChooseLanguage();
    VisitOptionsAndCredits();
    VisitHomeAndShop();
    VisitOverlay();
    VisitSelectorAndGacha();
    VisitRun();
    VisitScoreCard();
    VisitRewards();
    VisitTutorial();

    // A mission's count and its empty context are looked up too, and rightly stay as they are.
    auto missing = LocalizationManager::Instance().MissingKeys();
    std::erase_if(missing, [](const std::string& key) { return key.empty() || Strings::Parse<int>(key); });
    EXPECT_THAT(missing, IsEmpty());
}

// The empty prefix leaves names such as "Tour.EveryTextIsInTheTableAndFits/fr_9by16".
INSTANTIATE_TEST_SUITE_P(, Tour, testing::ValuesIn(AllSetups()), testing::PrintToStringParamName());

}  // namespace
