/*
 * Opens the popups that interrupt a run or lie over a menu, and checks what is left beneath once
 * each one closes: the panels, the screen, its buttons and the coins. Clicks and the back key
 * stand for the player, while direct calls to the manager and the popups stand for ad networks and
 * late purchases. Each test starts from its own launch on the home screen, and changes to the
 * progress or the configuration come after that launch and before the run they affect.
 */
#include "framework/records/LocalRegistryManager.h"
#include "game/GameManager.h"
#include "game/GameViewScript.h"
#include "game/MenuTransitionsController.h"
#include "journeys/Journey.h"
#include "ui/screens/ContinuePopup.h"
#include "ui/screens/PimloSelectMenuController.h"
#include "ui/screens/RewardPopup.h"

using Names = std::vector<std::string>;

namespace {

/// Ads go at every launch and no network has a video, so the tests bring the ads back and answer for the network.
class GamePopups : public Journey {
protected:
    // googletest builds a new fixture for each test, so this launch comes before every test body.
    GamePopups() { LaunchAsRegular(); }

    static GameManager& Manager() { return GameManager::Instance(); }
    static GameViewScript& View() { return *Manager().GameView; }

    // Nobody steers after this, so the hero soon dies. That is how the tests reach the continue
    // popup without any further input.
    void Play() {
        Click("Play");
        AwaitScreen("GameScreen");
    }

    void LeaveScoreCard() {
        AwaitScreen("ScoreCardScreen");
        Manager().AutoReplayTutoPopupCounter = 0;
        Click("Home");
        AwaitScreen("HomeScreen");
    }
};

TEST_F(GamePopups, WithAdsAContinueTakesCoinsOrAWholeVideo) {
    GameManager::Progress().DisabledAds = false;
    // Lets even a run that dies without a point be offered a continue.
    LocalRegistryManager::Config().MinScoreToContinue = 0;
    Play();
    AwaitPanel("ContinuePopup");
    Game().Wait(0.5);
    EXPECT_TRUE(State().FindButton("ContinueCoins"));
    EXPECT_FALSE(State().FindButton("ContinueFree"));
    EXPECT_TRUE(Manager().IsContinueAvailable());

    View().Continuepopup->AdFinishedCallback(true, true);
    // No continue is available while the hero is alive, but that doesn't use it up: the next death
    // brings the popup again.
    EXPECT_FALSE(State().Run.Dead || Manager().IsContinueAvailable());

    AwaitPanel("ContinuePopup");
    View().Continuepopup->AdFinishedCallback(true, false);
    AwaitPanel("MessagePopup");
    // The run isn't counted while the message is still open; it ends when OK closes it.
    EXPECT_EQ(GameManager::Progress().CompletedGames, 0);
    Click("OK");
    LeaveScoreCard();

    Play();
    AwaitPanel("ContinuePopup");
    // With no video ready, choosing the ad ends the run instead of leaving the player stuck in the
    // popup.
    View().Continuepopup->ContinueWithAd();
    LeaveScoreCard();
    // Two runs were played. The one that was continued after a death still counts once.
    EXPECT_EQ(GameManager::Progress().CompletedGames, 2);
}

TEST_F(GamePopups, WithNothingToOfferADeathLeadsStraightToTheScoreCard) {
    GameManager::Progress().DisabledAds = false;
    // Without a price there is no continue for coins, and with ads on but no video ready there is
    // none for an ad either.
    LocalRegistryManager::Config().ContinueCost = 0;
    Play();
    // Stops at the first panel or change of screen, so a popup that came up on the way would be
    // caught with the screen still at GameScreen.
    EXPECT_TRUE(
        WaitUntil([](const DriverState& state) { return !state.Panels.empty() || state.Screen != "GameScreen"; }));
    EXPECT_EQ(State().Screen, "ScoreCardScreen");
    EXPECT_EQ(GameManager::Progress().CompletedGames, 1);
}

TEST_F(GamePopups, TheNoticeOfACancelledContinueEndsTheRunWhenItCloses) {
    Play();
    AwaitPanel("ContinuePopup");
    // The notice is called up by hand here, so the continue popup has to be put away first for the
    // notice to be the only panel.
    View().Continuepopup->Owner().SetActive(false);
    View().PromptCancelContinue();
    Game().Wait(1);
    Inspect("continue-cancelled");
    EXPECT_EQ(State().Panels, Names{"ContinueCancelledPopup"});

    Game().Back();
    AwaitScreen("ScoreCardScreen");
    EXPECT_EQ(State().Panels, Names{});
}

TEST_F(GamePopups, ARewardIsDoubledOnlyByAWholeVideoAndAlwaysGivesTheScoreCardBack) {
    Play();
    Click("Decline");
    AwaitScreen("ScoreCardScreen");
    RewardPopup& popup = *Manager().RewardPopup;
    // Returns what one reward added to the coins, after checking that no panel is left and that
    // the score card has its Home button again.
    const auto gainedBy = [&](const std::function<void()>& video) {
        const int64_t before = State().Coins;
        Manager().GiveCoinReward(30, "reward_title_freegift", 1, "DoubleCoinReward", true);
        Game().Wait(1);
        // No button offers to double, so the cases below call the popup's own methods.
        EXPECT_FALSE(State().FindButton("Double"));
        video();
        Game().Wait(1);
        EXPECT_EQ(State().Panels, Names{});
        EXPECT_TRUE(State().FindButton("Home"));
        return State().Coins - before;
    };
    const auto watched = [&](bool toTheEnd) {
        // toTheEnd is captured by value because the returned function outlives the parameter,
        // while popup lives as long as the test.
        return [&, toTheEnd] {
            popup.Owner().SetActive(false);
            popup.OnRewardedVideoClosed(true, toTheEnd);
            Click("OK");
        };
    };
    // Asking to double with no video ready pays the plain 30 and closes the popup without a click
    // on OK. Only the whole video gives 2 * 30 = 60.
    EXPECT_EQ(gainedBy([&] { popup.DoubleButtonclicked(); }), 30);
    EXPECT_EQ(gainedBy(watched(false)), 30);
    EXPECT_EQ(gainedBy(watched(true)), 60);
}

// As when a late credit rewards again after the screen behind the first reward has gone.
TEST_F(GamePopups, ARewardOverARewardOfAScreenThatHasGoneLeavesTheNextScoreCardWhole) {
    Play();
    Click("Decline");
    AwaitScreen("ScoreCardScreen");
    Game().Wait(3);
    Manager().GiveCoinReward(30, "reward_title_freegift", 1, "", true);
    Game().Wait(1);
    EXPECT_FALSE(State().FindButton("Home"));
    // Leaves while the first reward is still open, so its OK is not there to give the score card
    // its buttons back.
    Manager().ReturnToHomeMenu(true);
    AwaitScreen("HomeScreen");
    // This second reward opens over the home screen. Closing it must not leave the buttons hidden
    // by the first one missing from the next score card.
    Manager().GiveCoinReward(1000, "thanks_for_purchase", 1, "", false);
    Game().Wait(1);
    Click("OK");
    Game().Wait(1);
    Play();
    Click("Decline");
    AwaitScreen("ScoreCardScreen");
    Game().Wait(3);
    EXPECT_TRUE(State().FindButton("Home")) << "the score card is still hidden";
}

// As when the order of a coin pack is confirmed long after the shop was left.
TEST_F(GamePopups, ARewardInMidRunHoldsTheRunAndKeepsTheBackKeyToItself) {
    const auto rewardThenBackTo = [&](const char* popup) {
        Manager().GiveCoinReward(1000, "thanks_for_purchase", 1, "", false);
        // Long enough for an unattended run to go wrong if the reward didn't hold it.
        Game().Wait(5);
        EXPECT_EQ(State().Panels, Names{"RewardPopup"});
        Game().Back();
        Game().Wait(1);
        // One Back closes the reward alone. The popup beneath must still be there, and be the only
        // one.
        EXPECT_EQ(State().Panels, Names{popup});
    };
    Play();
    rewardThenBackTo("PausePopup");
    EXPECT_FALSE(State().Run.Dead);
    // The game is already paused this time, so the reward has to return to the same pause popup
    // and not add a second.
    rewardThenBackTo("PausePopup");

    // Closing the pause lets the run go on, and with nobody steering it ends in the continue
    // popup, the next thing to put a reward over.
    Game().Back();
    AwaitPanel("ContinuePopup");
    rewardThenBackTo("ContinuePopup");
    // Back on the continue popup declines it, which leads to the score card.
    Game().Back();
    AwaitScreen("ScoreCardScreen");
}

TEST_F(GamePopups, ARewardOverTheSelectorTakesItsButtonsAwayUntilItCloses) {
    Click("Characters");
    AwaitScreen("SelectCatScreen");
    Game().Wait(3);
    const Node& buttons = *Manager().CharacterSelectionMenu->ButtonsHolder;
    Manager().GiveCoinReward(1000, "thanks_for_purchase", 1, "", false);
    Game().Wait(1);
    EXPECT_FALSE(buttons.IsActive());
    Game().Back();
    Game().Wait(1);
    EXPECT_TRUE(buttons.IsActive());
}

TEST_F(GamePopups, GoingBackLeadsOneScreenUp) {
    // Waits for the screen first, so that GoBack isn't called in the middle of a transition, and
    // returns the screen that is showing a second later.
    const auto backFrom = [&](std::string_view screen) {
        AwaitScreen(screen);
        Manager().MenuController->GoBack();
        Game().Wait(1);
        return State().Screen;
    };
    // Home has nothing above it, so going back stays there.
    EXPECT_EQ(backFrom("HomeScreen"), "HomeScreen");
    Click("Options");
    EXPECT_EQ(backFrom("OptionsScreen"), "HomeScreen");
    Click("Characters");
    AwaitScreen("SelectCatScreen");
    Manager().MenuController->GoToCatGatcha();
    // The draw lies below the selector, not directly below home, so it takes two steps back to get
    // home.
    EXPECT_EQ(backFrom("CatGatchaScreen"), "SelectCatScreen");
    EXPECT_EQ(backFrom("SelectCatScreen"), "HomeScreen");
    Play();
    // During a run GoBack doesn't leave the game screen.
    EXPECT_EQ(backFrom("GameScreen"), "GameScreen");
}

}  // namespace
