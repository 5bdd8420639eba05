/*
 * Plays the character draw from its ways in, the selector's button and the score card's first
 * offer, to the way out, and checks the owned characters, the selected one and the coins. Most
 * tests set a starting balance or clear TutoGachaDisplayed in the save, then use AwaitResult to
 * sit out each draw. Where a test launches again, the checks that follow read what was saved, not
 * what was still in memory. PimloGacha is called directly for what a player's click can't reach,
 * such as the answer of an ad network.
 */
#include "engine/render/Stage.h"
#include "engine/text/Unicode.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/MenuTransitionsController.h"
#include "game/run/GamePlayScript.h"
#include "journeys/CharacterJourney.h"
#include "ui/screens/PimloGacha.h"
#include "ui/widgets/ButtonBehaviour.h"

using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

// The balances are built around this: 501 leaves one coin after a draw and its reroll, 499 is one
// coin short, and 1000 pays for exactly two draws.
constexpr int kPrice = 500;

class GachaJourney : public CharacterJourney {
protected:
    void LaunchWithCoins(int coins) {
        LaunchAsRegular([coins](VelmoraGameSaveContainer& save) { save.CurrencyAmount = coins; });
    }

    /// Returns the character that came out.
    std::string AwaitResult() {
        // On a reroll the OK button of the previous result could otherwise end the wait below at
        // once.
        Game().Wait(1);
        // This is an EXPECT because googletest's ASSERT macros return without a value and so don't
        // compile in a function that returns a string.
        EXPECT_TRUE(WaitUntil([](const DriverState& state) { return state.FindButton("OK") != nullptr; }));
        Game().Wait(0.6);
        // A draw also selects what it gives, so the name on screen must match the saved selection,
        // once that is put in capitals.
        EXPECT_EQ(ShownName(), Unicode::ToUpper(GameManager::Progress().SelectedCharacter));
        return GameManager::Progress().SelectedCharacter;
    }
};

TEST_F(GachaJourney, TakesItsPriceOpensItsDoorAndAllowsOneReroll) {
    LaunchWithCoins(kPrice + 1);
    OpenSelector();
    Click("Gacha");
    AwaitScreen("CatGatchaScreen");
    Game().Back();
    Inspect("gacha-shut");
    const std::string first = AwaitResult();
    // The Back pressed before the door opened must have been dropped, not kept for later.
    EXPECT_EQ(State().Screen, "CatGatchaScreen") << "the back key waits for the door";
    EXPECT_TRUE(State().ShowsText("New!"));
    EXPECT_THAT(Owned(), UnorderedElementsAre("Pimlo", first));

    Click("ReRoll");
    Game().Back();
    // The blinds keep a player from these two.
    PimloGacha& gacha = *GameManager::Instance().Gacha;
    // Both handlers would leave with a result, and during a reroll there is none yet, so neither
    // may act.
    gacha.OnOKClicked();
    gacha.OnChangeClicked();
    // A reroll takes the first character back before it draws again, so for a while only the
    // starting one is owned.
    EXPECT_THAT(Owned(), ElementsAre("Pimlo")) << "the draw is still to come";
    const std::string second = AwaitResult();
    EXPECT_NE(second, first);
    EXPECT_FALSE(State().FindButton("ReRoll")->Enabled);
    Inspect("gacha-rerolled");

    Game().Back();
    AwaitCarousel();
    EXPECT_EQ(ShownName(), second);
    Launch();
    // The second character replaces the first instead of joining it, and the save agrees.
    EXPECT_THAT(Owned(), UnorderedElementsAre("Pimlo", second));
    // 501 - 500 = 1, so the reroll cost nothing.
    EXPECT_EQ(State().Coins, 1);
}

TEST_F(GachaJourney, WithTooFewCoinsTheShopOpensOverTheSelector) {
    LaunchWithCoins(kPrice - 1);
    OpenSelector();
    Click("Gacha");
    AwaitPanel("CoinShopScript");
    // The shop is a panel over the selector, so the first Back closes only the shop and the second
    // one leaves for home.
    Game().Back();
    Game().Wait(1);
    EXPECT_EQ(State().Screen, "SelectCatScreen");
    EXPECT_EQ(State().Coins, kPrice - 1);
    Game().Back();
    AwaitScreen("HomeScreen");
}

TEST_F(GachaJourney, ANewPlayersSecondScoreCardLeadsThroughItToTheSelectorAndHome) {
    LaunchAsRegular([](VelmoraGameSaveContainer& save) { save.GameSave->TutoGachaDisplayed = false; });
    const int64_t coins = State().Coins;
    LoseARun();
    // While the flag is unset the card offers the draw alone and has no Home button, so the player
    // can only go through it.
    EXPECT_THAT(GameManager::Instance().SpotOffersToDisplay(), ElementsAre(SpotOfferTypes::Gacha));
    EXPECT_FALSE(State().FindButton("Home"));

    Click("Offer0");
    AwaitResult();
    Click("ReRoll");
    const std::string character = AwaitResult();
    Click("OK");
    AwaitCarousel();
    EXPECT_EQ(ShownName(), character);
    Click("Home");
    AwaitScreen("HomeScreen");
    // This first draw is charged like any other, and its reroll is free.
    EXPECT_EQ(State().Coins, coins - kPrice);
    EXPECT_FALSE(GameManager::ShouldDisplayTutoGacha());

    GamePlayScript& run = *GameManager::Instance().MenuController->Gameplay;
    // The pair holds copies of both colors, so lightAtHome keeps its values when the refresh below
    // sets the light anew.
    const auto light = [&] { return std::pair(Stage::Instance().AmbientLight, run.FogMaterial->Color); };
    const auto lightAtHome = light();
    // Setting the scenery's light again must change nothing. If the draw's own light were still
    // on, the two pairs would differ.
    run.RefreeshBGLight();
    EXPECT_EQ(lightAtHome, light()) << "home has the scenery's light again";
}

TEST_F(GachaJourney, WithNothingToGiveItReturnsThePrice) {
    // The draw has nothing to give from an empty list, nor from one with only the character
    // already owned and one that can't be drawn.
    for (const std::vector<std::string>& offered : {std::vector<std::string>{}, {"Pimlo", "NoModel"}}) {
        LaunchAsRegular([](VelmoraGameSaveContainer& save) { save.GameSave->TutoGachaDisplayed = false; });
        const int64_t coins = State().Coins;
        OfferOnly(offered);
        LoseARun();
        Click("Offer0");
        AwaitCarousel();
        Launch();
        EXPECT_EQ(State().Coins, coins);
        // The flag is set even though nothing came out, so the player isn't led into the same
        // empty draw after the next run.
        EXPECT_TRUE(GameManager::Progress().TutoGachaDisplayed);
    }
}

TEST_F(GachaJourney, ARerollThatFindsNoOtherKeepsTheFirstResultAndARepeatSaysSo) {
    // One price for each pass of the loop, as the rerolls are free.
    LaunchWithCoins(2 * kPrice);
    OfferOnly({"Pimlo", "NoModel", "Otto"});
    OpenSelector();
    // Otto is all that can come out. In the first pass the caption is still "New!" after the
    // reroll, because the reroll took Otto back before giving it again. In the second pass Otto
    // was owned before the draw.
    for (const char* caption : {"New!", "Already yours"}) {
        Click("Gacha");
        EXPECT_EQ(AwaitResult(), "Otto");
        Click("ReRoll");
        EXPECT_EQ(AwaitResult(), "Otto");
        EXPECT_TRUE(State().ShowsText(caption));
        EXPECT_THAT(Owned(), ElementsAre("Otto", "Pimlo"));
        Click("OK");
    }
}

TEST_F(GachaJourney, WhileThereAreAdsTheRerollNeedsAVideo) {
    LaunchWithCoins(kPrice);
    // Set after the launch, which turns ads off, and before the draw, whose reroll button depends
    // on it.
    GameManager::Progress().DisabledAds = false;
    OpenSelector();
    Click("Gacha");
    const std::string character = AwaitResult();
    PimloGacha& gacha = *GameManager::Instance().Gacha;
    EXPECT_TRUE(gacha.ReRollOnBTN_wad->IsActive() && !gacha.ReRollOnBTN_free->IsActive());
    EXPECT_FALSE(State().FindButton("ReRoll")->Enabled) << "no video is ever ready";

    // The second argument tells whether the video ran to its end. One that was cut short brings a
    // message and leaves the first result owned; the whole one further down starts the reroll.
    gacha.AdFinishedCallback(true, false);
    AwaitPanel("MessagePopup");
    Click("OK");
    EXPECT_TRUE(Owned().contains(character));
    gacha.AdFinishedCallback(true, true);
    EXPECT_NE(AwaitResult(), character);
}

TEST_F(GachaJourney, HiddenButtonsStayHiddenWhenTheyAreLockedAndUnlocked) {
    LaunchAsRegular();
    PimloGacha& gacha = *GameManager::Instance().Gacha;
    for (const bool hide : {true, false}) {
        gacha.HideUI(hide);
        // Changing whether a button can be used also sets its color, which must not bring back a
        // caption that HideUI made transparent. Ending on true means the pass with hide off
        // expects full opacity.
        for (const bool usable : {false, true})
            gacha.ReRollOnBTN_free->Require<ButtonBehaviour>().SetInteractable(usable);
        EXPECT_EQ(gacha.RerollTextFree->Color.a, hide ? 0 : 1);
        EXPECT_EQ(gacha.OKButtonImage->Color.a, hide ? 0 : 1);
    }

    // A button further up than the caption's parent is not the caption's to change.
    Node& caption = gacha.RerollTextWAD->Owner();
    // Puts a new node between the caption and its old parent, so the button is no longer the
    // caption's direct parent and HideUI must leave its greying alone. The free button, whose
    // caption stays in place, shows the usual effect.
    caption.SetParent(caption.Parent()->AddChild("Holder"));
    gacha.HideUI(true);
    EXPECT_TRUE(gacha.ReRollOnBTN_wad->Require<ButtonBehaviour>().AllowGreying);
    EXPECT_FALSE(gacha.ReRollOnBTN_free->Require<ButtonBehaviour>().AllowGreying);
}

}  // namespace
