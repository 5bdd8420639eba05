/*
 * Plays, takes a gift and buys with the balance and counters at the top of their integer types,
 * then tries prices and amounts below zero. The figures are put into the save and the registry,
 * written to disk, and met by the game at the next Start(). A sum that wrapped round would show as
 * a negative or changed figure in the checks that follow.
 */
#include <limits>

#include "framework/records/LocalRegistryManager.h"
#include "game/GameManager.h"
#include "journeys/PaymentJourney.h"
#include "sdk/save/VelmoraSaveManager.h"

namespace {

constexpr int64_t kMost = std::numeric_limits<int64_t>::max();
constexpr int kMostInt = std::numeric_limits<int>::max();

/// A player whose every figure stands at the largest value that it can hold.
class Limits : public PaymentJourney {
protected:
    static VelmoraGameSaveContainer& Save() { return VelmoraSaveManager::Instance().GameSaveContainer(); }
    static GameProgressData& Progress() { return VelmoraSaveManager::Instance().Progress(); }
    static LocalRegistry& Registry() { return LocalRegistryManager::GetLocalRegistry(); }
    static int64_t CoinsPicked() { return Save().AchievementsProgression.GetValueOfAchievementCounter("pickCoin"); }

    // Both stores are saved before Start(), so that the launch finds the figures on disk.
    void StartAtTheLimits() {
        VelmoraGameSaveContainer& save = Save();
        save.CurrencyAmount = kMost;
        save.HighScore = kMost;
        GameProgressData& progress = Progress();
        progress.WasTutorialPlayed = progress.TutoGachaDisplayed = true;
        progress.DidAutoReward = false;  // so that the score card offers the periodic gift
        progress.StartedGames = progress.CompletedGames = kMost;
        progress.PlayIndex = progress.LastPeriodicGiftIndex = kMostInt;
        progress.MissionId = "coins";
        progress.MissionContext = "";
        progress.MissionObjective = kMost;
        // One step below its objective, so the first coin takes the counter to kMost and the
        // second would overflow a plain addition.
        progress.MissionCounter = kMost - 1;
        progress.MissionStart = DateTime::Now();
        VelmoraSaveManager::Instance().SaveToDisk();

        LocalRegistry& registry = Registry();
        registry.SessionCountTotal = registry.SessionCountThisDay = registry.PlayDayCount = kMostInt;
        registry.LastPlayIdx = kMostInt;
        registry.LastGameStart = DateTime::Now();
        LocalRegistryManager::SaveLocalRegistry();
        Start();
        AwaitScreen("HomeScreen");
    }

    // Holds only after a run that picked coins: StartAtTheLimits() leaves the mission counter at
    // kMost - 1, and here it must have reached kMost. The other figures must stand where they were
    // set.
    void ExpectCountersAtTheLimits() {
        EXPECT_EQ(Coins(), kMost);
        EXPECT_EQ(State().Coins, kMost);
        EXPECT_EQ(Save().HighScore.Value(), kMost);
        const GameProgressData& progress = Progress();
        EXPECT_EQ(progress.StartedGames, kMost);
        EXPECT_EQ(progress.CompletedGames, kMost);
        EXPECT_EQ(progress.PlayIndex, kMostInt);
        EXPECT_EQ(progress.LastPeriodicGiftIndex, kMostInt);
        EXPECT_EQ(progress.MissionCounter.Value(), kMost);
        const LocalRegistry& registry = Registry();
        EXPECT_EQ(registry.SessionCountTotal, kMostInt);
        EXPECT_EQ(registry.SessionCountThisDay, kMostInt);
        EXPECT_EQ(registry.LastPlayIdx, kMostInt);
    }
};

TEST_F(Limits, ABalanceAtTheLimitStaysThereThroughARunAGiftAndAPurchase) {
    StartAtTheLimits();

    Click("Play");
    AwaitScreen("GameScreen");
    // The balance cannot show a pick while it stands at kMost, so the achievement counter tells
    // that coins were really collected.
    const int64_t picked = CoinsPicked();
    Game().SetAutoplay(true);
    ASSERT_TRUE(WaitUntil([&](const DriverState&) { return CoinsPicked() >= picked + 2; }, 60));
    Game().SetAutoplay(false);
    EXPECT_EQ(State().Coins, kMost);
    Click("Decline");
    AwaitScreen("ScoreCardScreen");
    ExpectCountersAtTheLimits();

    Click("Offer0");
    AwaitPanel("RewardPopup");
    Game().Wait(2);
    EXPECT_EQ(State().Coins, kMost);
    Click("OK");
    Click("Home");
    AwaitScreen("HomeScreen");

    CompleteAtOnce();
    OpenPack();
    Click("cash_app");
    Settle();
    Click("OK");
    EXPECT_EQ(Coins(), kMost);

    // The same figures must come back from disk.
    Start();
    AwaitScreen("HomeScreen");
    ExpectCountersAtTheLimits();
}

TEST_F(Limits, APriceBelowZeroPaysNothingOutAndTakingCoinsStopsAtZero) {
    Save().CurrencyAmount = 5;
    Progress().WasTutorialPlayed = Progress().DidAutoReward = Progress().TutoGachaDisplayed = true;
    VelmoraSaveManager::Instance().SaveToDisk();
    // Subtracting this price plainly would raise the balance from 5 to 505.
    Registry().Config->GachaPrice = -500;
    LocalRegistryManager::SaveLocalRegistry();
    Start();
    AwaitScreen("HomeScreen");
    Click("Characters");
    AwaitScreen("SelectCatScreen");
    Click("Gacha");
    Game().Wait(1);
    EXPECT_EQ(State().Screen, "SelectCatScreen");
    EXPECT_EQ(TakeErrors("A price of -500 coins"), 0) << "a warning, not an error";
    EXPECT_EQ(Coins(), 5);

    // 5 less 100 stops at 0 and not at -95. A balance already below zero stays at -5: it is
    // neither lowered further nor lifted to 0. The largest balance loses exactly 100.
    for (const auto& [balance, left] : {std::pair<int64_t, int64_t>{5, 0}, {-5, -5}, {kMost, kMost - 100}}) {
        Save().CurrencyAmount = balance;
        GameManager::Instance().AddCurrency(-100, true);
        EXPECT_EQ(Coins(), left) << balance;
    }
    // The smallest int64_t has no positive counterpart, so code that negates it would overflow.
    // The balance is still kMost - 100 from the loop, and the true sum of -101 must end at 0.
    GameManager::Instance().AddCurrency(std::numeric_limits<int64_t>::min(), true);
    EXPECT_EQ(Coins(), 0);
}

}  // namespace
