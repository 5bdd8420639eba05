/*
 * Walks through the options screen: the switches, the language page, the links, restoring,
 * removing ads and the credits. Each test starts as a regular player and works through the
 * buttons, then reads the texts, addresses, sound or save to see the effect. Where a choice must
 * last, the game is launched again with Launch(), which leaves the save as the player left it. The
 * purchase test starts its own payment sandbox and points the game at it before launching.
 */
#include <gmock/gmock.h>

#include "engine/audio/AudioSystem.h"
#include "framework/localization/LocalizationManager.h"
#include "game/GameManager.h"
#include "game/MenuTransitionsController.h"
#include "journeys/Journey.h"
#include "sandbox/Site.h"
#include "sdk/save/VelmoraSaveManager.h"
#include "support/Listening.h"

using testing::ElementsAre;
using testing::StartsWith;

namespace {

class OptionsJourney : public Journey {
protected:
    void OpenOptions() {
        Click("Options");
        AwaitScreen("OptionsScreen");
        Game().Wait(0.5);
    }

    /// Of the mix, while the player presses a button that leads nowhere.
    float Loudness() {
        // Leaves a gap between the last switch and the recording. The button is then clicked
        // through the driver, because Click() would first wait for it to come to rest, inside the
        // recording.
        Game().Wait(1.5);
        AudioSystem::Instance().StartRecording();
        Game().Click("Support");
        Game().Wait(0.5);
        return Listening::Loudness(AudioSystem::Instance().StopRecording());
    }

    int SwitchesThatShow(const std::string& state) {
        // Counts the texts that are exactly `state`, so with all three switches off "Off" gives 3.
        return std::ranges::count(State().Texts, state, &DriverState::Text::Value);
    }

    void ChooseLanguage(const std::string& code) {
        const LocalizationManager& localization = LocalizationManager::Instance();
        const std::vector<std::string> names = localization.LanguagesNamesList();
        // The buttons are numbered in the order of the names list. A language missing from it
        // gives the list's length as its number, and Click() then throws unless such a button
        // exists.
        Click("Language" +
              std::to_string(std::ranges::find(names, localization.GetLanguageNativeName(code)) - names.begin()));
        Game().Wait(0.5);
    }
};

TEST_F(OptionsJourney, TheSwitchesActAtOnceAndSurviveARestart) {
    LaunchAsRegular();
    OpenOptions();
    Click("Sound");
    EXPECT_GT(Loudness(), 0.01f) << "the music plays on";
    Click("Music");
    EXPECT_LT(Loudness(), Listening::kSilence);
    Click("Notifications");

    // A plain launch: LaunchAsRegular() would write to the save again before the switches are
    // looked at.
    Launch();
    OpenOptions();
    EXPECT_EQ(SwitchesThatShow("Off"), 3);
    Inspect("options-off");
    EXPECT_LT(Loudness(), Listening::kSilence);
    Click("Sound");
    // The music is still off, so this is a lower bar than the one above, where the music was
    // playing.
    EXPECT_GT(Loudness(), 0.001f) << "the click alone";
    EXPECT_EQ(SwitchesThatShow("On"), 1);
}

TEST_F(OptionsJourney, OpenedOnTheLanguagePageAChoiceLeadsStraightHome) {
    LaunchAsRegular();
    // Goes to the language page directly, without the options page before it, and the choice then
    // ends at home. Further down the page is reached from the options, and Back and Close lead out
    // one step at a time.
    GameManager::Instance().MenuController->GoToOptionsMenu(false);
    ChooseLanguage("fr");
    AwaitScreen("HomeScreen");

    OpenOptions();
    EXPECT_TRUE(State().ShowsText("Français"));
    Click("Language");
    Click("Back");
    Click("Close");
    AwaitScreen("HomeScreen");
}

TEST_F(OptionsJourney, RestoreEndsWithItsMessageAndTheLinksOpenTheirAddresses) {
    LaunchAsRegular();
    OpenOptions();
    // LaunchAsRegular() returns with ads already removed, so there is nothing left to buy.
    EXPECT_FALSE(State().FindButton("RemoveAds")->Enabled);
    Click("Support");
    Click("Privacy");
    // Click() reads the state before it clicks, so the address opened by the last click needs one
    // more read to reach `Urls`.
    State();
    EXPECT_THAT(Urls, ElementsAre(StartsWith("mailto:support@pimlo.invalid"), "https://pimlo.games.invalid/privacy/"));

    Click("Restore");
    AwaitPanel("MessagePopup");
    EXPECT_TRUE(State().ShowsText(Localize("restore_nopurchase")));
    Game().Back();
    Game().Wait(1);
    EXPECT_EQ(State().Screen, "OptionsScreen") << "one key closes one thing";
    EXPECT_FALSE(State().ShowsPanel("MessagePopup"));
    Game().Back();
    AwaitScreen("HomeScreen");
}

TEST_F(OptionsJourney, RemovingAdsHoldsTheBackKeyOnlyUntilThePurchaseEnds) {
    Sandbox::Site site;
    const TempFolder folder;
    // The settings name the sandbox and must be in the options before the first launch.
    Options.SettingsFile = folder.Write("settings.json", site.GameSettings());
    site.Payments.SetPlan({.Step = "complete", .Outcome = Sandbox::OrderStatus::Paid});
    LaunchAsRegular();
    // Puts the ads back that LaunchAsRegular() took away, so that there is something to buy.
    GameManager::Progress().DisabledAds = false;
    const float valueBefore = GameManager::GetCurrentSave().PlayerValue;

    OpenOptions();
    Click("RemoveAds");
    AwaitPanel("DepositInfoUI");
    // The key must do nothing here: the next line still needs the deposit screen's own close
    // button.
    Game().Back();
    Click("OnClose");
    Game().Wait(1);
    EXPECT_EQ(State().Screen, "OptionsScreen");
    EXPECT_FALSE(GameManager::AreAdsDisabled());
    // With the purchase abandoned the key works again.
    Game().Back();
    AwaitScreen("HomeScreen");

    OpenOptions();
    Click("RemoveAds");
    Click("paypal");
    ASSERT_TRUE(WaitUntil([](const DriverState& state) { return state.ShowsText(Localize("no_ads_purchased_msg")); }));
    Click("OK");
    EXPECT_FALSE(State().FindButton("RemoveAds")->Enabled);
    Launch();
    // Read after a relaunch, so the purchase has come from disk.
    EXPECT_TRUE(GameManager::AreAdsDisabled());
    EXPECT_GT(GameManager::GetCurrentSave().PlayerValue, valueBefore);
}

TEST_F(OptionsJourney, TheCreditsScrollByThemselvesAndByHandAndReturn) {
    LaunchAsRegular();
    OpenOptions();
    Click("Credits");
    AwaitScreen("CreditsScreen");
    Game().Wait(0.5);
    Inspect("credits");
    EXPECT_FALSE(State().ShowsText("DejaVu Sans"));
    EXPECT_TRUE(WaitUntil([](const DriverState& state) { return state.ShowsText("DejaVu Sans"); }, 30));

    // A drag down from a fifth of the screen's height to 0.85 brings the start of the credits
    // back, where the version stands.
    Game().Down({0.5f, 0.2f});
    Game().Move({0.5f, 0.85f});
    Game().Up();
    Game().Wait(1);
    EXPECT_TRUE(State().FindText("Version"));
    Game().Back();
    AwaitScreen("HomeScreen");
    Game().Wait(1);
    EXPECT_THAT(State().Panels, ElementsAre());
}

}  // namespace
