/*
 * Plays through the screens and popups around a run: pausing, continuing, going home, the tutorial
 * prompt, quitting and launching with unusual saves. The tests press buttons and the back key
 * through Journey, then compare screen, panels, coins and saved progress. The hero gets no
 * steering, so a run left alone ends by itself and brings up the popup that offers to continue or
 * decline. Whether a run is held is judged by the hero's position, which must stay exactly equal
 * while time passes.
 */
#include "framework/records/LocalRegistryManager.h"
#include "game/GameManager.h"
#include "game/GameViewScript.h"
#include "game/run/GamePlayScript.h"
#include "journeys/Journey.h"
#include "sdk/save/VelmoraGameSaveContainer.h"

namespace {

class RunFlow : public Journey {
protected:
    static Vec3 Hero() { return GameManager::Instance().GameView->GamePlay->MainCharacter->LocalPosition(); }

    void Play() {
        Click("Play");
        AwaitScreen("GameScreen");
    }

    void LoseAndGoHome() {
        Play();
        Click("Decline");
        Click("Home");
        AwaitScreen("HomeScreen");
    }

    // Call it right after the action that starts the count-down. The hero must still stand after
    // 1.2 s and have moved 0.4 s later, so the count-down has to end in between, before 1.6 s. A
    // back key pressed meanwhile must not open the pause popup.
    void ExpectCountDownThenRunning() {
        const Vec3 held = Hero();
        Game().Wait(1.2);
        Game().Back();
        EXPECT_EQ(Hero(), held);
        EXPECT_TRUE(State().Panels.empty());
        Game().Wait(0.4);
        EXPECT_NE(Hero(), held);
        EXPECT_NEAR(Hero().y, held.y, 1.2) << "the tap on the button was also a jump";
        EXPECT_TRUE(State().FindButton("Pause"));
    }
};

TEST_F(RunFlow, PausesByButtonBackKeyAndBackgroundAndResumesAfterACountDown) {
    const std::function<void()> pauses[] = {
        [&] { Game().Click("Pause"); },
        [&] { Game().Back(); },
        [&] {
            Game().SetInBackground(true);
            Game().Wait(30);
            Game().SetInBackground(false);
        },
    };
    // Only the first entry has the address of the array itself, so that pause ends with the Resume
    // button and the other two with the back key.
    for (const auto& pause : pauses) {
        LaunchAsRegular();
        Play();
        pause();
        Game().Wait(1);
        ASSERT_TRUE(State().ShowsPanel("PausePopup") && State().Run.Paused);
        Inspect("pause");
        &pause == pauses ? Click("Resume") : Game().Back();
        ExpectCountDownThenRunning();
    }
}

TEST_F(RunFlow, AStoppedRunReachesTheScoreCardASecondLater) {
    LaunchAsRegular();
    Play();
    Click("Pause");
    Click("Stop");
    // Just short of the second, the run must not count as completed yet.
    Game().Wait(0.9);
    EXPECT_EQ(GameManager::Progress().CompletedGames, 0);
    AwaitScreen("ScoreCardScreen");
    EXPECT_EQ(GameManager::Progress().CompletedGames, 1);
}

TEST_F(RunFlow, ContinuesForCoinsOnceForADoubleTapAndForFreeAfterEveryDeath) {
    LaunchAsRegular();
    Play();
    AwaitPanel("ContinuePopup");
    Game().Wait(0.5);
    Inspect("continue");
    // Only the continues change the balance, whatever coins the track holds.
    for (const auto& segment : GameManager::Instance().GameView->GamePlay->LevelSegments) segment->Coins.clear();
    const DriverState offer = State();
    // Taken before the first tap, because the second has to land on the same point even if the
    // popup has gone by then.
    const Vec2 button(offer.FindButton("ContinueCoins")->X, offer.FindButton("ContinueCoins")->Y);
    Game().Tap(button);
    Game().Tap(button);
    ExpectCountDownThenRunning();
    // Two charges would make it 40 less.
    EXPECT_EQ(State().Coins, offer.Coins - 20);

    Click("ContinueFree");
    ExpectCountDownThenRunning();
    EXPECT_EQ(State().Coins, offer.Coins - 20);
}

// As when the order of a coin pack is confirmed just as the player goes on.
TEST_F(RunFlow, ARewardDuringTheCountDownHoldsTheRunUntilItCloses) {
    const std::function<void()> countDowns[] = {
        // Paused, and resumed.
        [&] {
            Game().Back();
            Game().Wait(1);
            Game().Back();
        },
        // Fallen, and continued.
        [&] { Click("ContinueFree"); },
    };
    LaunchAsRegular();
    for (const auto& countDown : countDowns) {
        Play();
        countDown();
        Game().Wait(0.5);
        const Vec3 held = Hero();
        GameManager::Instance().GiveCoinReward(1000, "thanks_for_purchase", 1, "", false);
        // Far longer than a count-down, so a run that was not held would have moved by now.
        Game().Wait(5);
        EXPECT_EQ(Hero(), held);
        EXPECT_EQ(Inspect("reward-in-count-down").Panels, std::vector<std::string>{"RewardPopup"});

        Game().Back();
        Game().Wait(1);
        EXPECT_EQ(Hero(), held) << "the count-down starts again from the top";
        EXPECT_TRUE(Inspect("count-down-again").Panels.empty());
        Game().Wait(1.5);
        EXPECT_NE(Hero(), held);
        Click("Decline");
        Click("Home");
        AwaitScreen("HomeScreen");
    }
}

TEST_F(RunFlow, AContinueWithTooFewCoinsOpensTheShopOverTheScoreCard) {
    // Five coins are below the price of 20, so the tap on the offer must buy nothing.
    LaunchAsRegular([](VelmoraGameSaveContainer& save) { save.CurrencyAmount = 5; });
    Play();
    Click("ContinueCoins");
    AwaitScreen("ScoreCardScreen");
    EXPECT_TRUE(State().ShowsPanel("CoinShopScript"));
    EXPECT_EQ(State().Coins, 5);

    Game().Back();
    Game().Wait(1);
    EXPECT_TRUE(State().Panels.empty());
    EXPECT_EQ(State().Screen, "ScoreCardScreen");
    Game().Back();
    AwaitScreen("HomeScreen");

    // The next continue still hears the back key.
    Play();
    AwaitPanel("ContinuePopup");
    Game().Back();
    AwaitScreen("ScoreCardScreen");
}

TEST_F(RunFlow, ADoubleTapStartsOneRunAndDecliningToRunningTakesUnderThreeSeconds) {
    LaunchAsRegular();
    for (int tap = 0; tap < 3; ++tap) Game().Tap({0.5f, 0.5f});
    Click("Decline");
    const int64_t declined = Game().UnixSeconds();
    Click("Home");
    Play();
    // These are whole seconds: a difference of 2 at most means less than 3 s of game time.
    EXPECT_LT(Game().UnixSeconds() - declined, 3);
    // One start for the three taps together and one for Play.
    EXPECT_EQ(GameManager::Progress().StartedGames, 2);
}

TEST_F(RunFlow, ThreeShortRunsSuggestTheTutorial) {
    LaunchAsRegular();
    for (const char* answer : {"back", "No", "Yes"}) {
        for (int run = 1; run <= 3; ++run) {
            LoseAndGoHome();
            // The prompt may come only with the third run of a round, so each answer, whatever it
            // is, has to start the count afresh.
            ASSERT_EQ(State().ShowsPanel("TutoPopup"), run == 3) << answer;
        }
        Game().Wait(0.5);
        Inspect("replay-prompt");
        // Building a string compares the text, not the two pointers.
        answer == std::string("back") ? Game().Back() : Click(answer);
        EXPECT_TRUE(State().Panels.empty());
    }
    AwaitScreen("GameScreen");
    EXPECT_TRUE(State().Run.Tutorial);
    EXPECT_TRUE(WaitUntil([](const DriverState& state) { return state.ShowsText("Tap to turn"); }));
}

TEST_F(RunFlow, TheBackKeyAtHomeAsksBeforeQuitting) {
    LaunchAsRegular();
    Game().Back();
    AwaitPanel("ExitgamePopup");
    // The first press closes the prompt, and the second comes too soon after it to open another.
    // After 1.1 s the key asks again.
    Game().Back();
    Game().Back();
    EXPECT_TRUE(State().Panels.empty());
    Game().Wait(1.1);
    Game().Back();
    EXPECT_FALSE(Game().HasQuit());
    Click("Yes");
    EXPECT_TRUE(Game().HasQuit());
}

TEST_F(RunFlow, TheBackKeyLeavesThePartnersGiftAloneAndDoesNotAskToQuitOverIt) {
    Options.Device.Model = "Nerio X2";
    // Five completed games in the save and the one lost below make six when the gift appears.
    LaunchAsRegular([](VelmoraGameSaveContainer& save) { save.GameSave->CompletedGames = 5; });
    LoseAndGoHome();
    AwaitPanel("NerioGiftPopup");
    Game().Back();
    Game().Wait(1.1);
    EXPECT_EQ(State().Panels, std::vector<std::string>{"NerioGiftPopup"});

    Click("Close");
    Game().Back();
    AwaitPanel("ExitgamePopup");
}

TEST_F(RunFlow, EveryLaunchRemovesTheAdsAgainWithoutCountingMoneySpent) {
    LaunchAsRegular([](VelmoraGameSaveContainer& save) {
        // With ads still enabled in the save, the launch has to remove them itself, and the value
        // of 2.5 must come through both launches unchanged.
        save.GameSave->DisabledAds = false;
        save.PlayerValue = 2.5f;
    });
    EXPECT_TRUE(GameManager::AreAdsDisabled());
    Launch();
    Game().Wait(1.6);
    EXPECT_FLOAT_EQ(GameManager::GetCurrentSave().PlayerValue, 2.5f);
}

TEST_F(RunFlow, AStrangeSaveAndAConfigurationWithNoOffersStillPlay) {
    LaunchAsRegular([](VelmoraGameSaveContainer& save) {
        GameProgressData& progress = *save.GameSave;
        progress.MissionId = "juggle";
        progress.SelectedCharacter = "Boulder_Default";
        progress.MissionStart = progress.LastPeriodicGift = DateTime(9999, 12, 31);
        progress.LastPeriodicGiftIndex = 1000;
        progress.DisabledAds = false;
        save.PlayerValue = 0;
        LocalRegistryManager::Config().Offers.clear();
        LocalRegistryManager::SaveLocalRegistry();
    });
    // Ads go all the same, but no price was paid for them.
    EXPECT_TRUE(GameManager::AreAdsDisabled());
    EXPECT_EQ(GameManager::GetCurrentSave().PlayerValue, 0);
    for (int run = 0; run < 2; ++run) LoseAndGoHome();
}

}  // namespace
