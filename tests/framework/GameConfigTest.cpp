/*
 * Checks the rules that the game configuration applies: when an ad space is active, how large
 * gifts are and how long they wait, and when a game version is deprecated. Ad conditions compare
 * their limits with counters in the local registry, so a test fills the registry or builds a
 * GameConfig and then asks for the decision. The last two tests set a platform and relaunch, to
 * check the packaged data and the banner id for that platform.
 */
#include <set>

#include "engine/json/Json.h"
#include "framework/SdkHooks.h"
#include "framework/records/GameConfig.h"
#include "framework/records/LocalRegistryManager.h"
#include "framework/records/VelmoraSettings.h"
#include "support/FrameworkTest.h"

namespace {

using GameConfigTest = FrameworkTest;
using enum AdsStrategyConditionType;

TEST_F(GameConfigTest, EachConditionTurnsAtItsOwnCounter) {
    LocalRegistry& registry = LocalRegistryManager::GetLocalRegistry();
    const DateTime now = DateTime::Now();
    // The counters are all different, so a condition that reads the wrong one misses its edge in
    // the table below. Plays since an ad are differences from LastPlayIdx: 200 - 110 = 90 for the
    // space, 200 - 100 = 100 for interstitials and 200 - 90 = 110 for rewarded ads.
    registry.SessionCountTotal = 10;
    registry.SessionCountThisDay = 20;
    registry.InstallDate = now.AddDays(-30);
    registry.PlayDayCount = 40;
    registry.LastGameStart = now.AddMinutes(-50);
    registry.AdsLastDisplays = {{"Space", now.AddMinutes(-60), 110}};
    registry.LastInterstitialAd = now.AddMinutes(-70);
    registry.LastRewardedAd = now.AddMinutes(-80);
    registry.LastPlayIdx = 200;
    registry.LastInterstitialAdIdx = 100;
    registry.LastRewardedAdIdx = 90;
    registry.LastPlayIdxInSession = 120;
    SdkHooks::Instance().PlayerValue = [] { return 130.0f; };

    // The step from the edge to the nearest limit that holds: with 10 sessions, "lower than" fails
    // at 10 and holds at 11, while "higher than" fails at 10 and holds at 9. The minimum intervals
    // are strict too and count as "higher".
    constexpr float kLower = 1, kHigher = -1;
    const std::tuple<AdsStrategyConditionType, float, float> turns[] = {
        {SessionTotalCountLowerThan, 10, kLower},
        {SessionTotalCountHigherThan, 10, kHigher},
        {SessionCountThisDayLowerThan, 20, kLower},
        {SessionCountThisDayHigherThan, 20, kHigher},
        {InstallDaysLowerThan, 30, kLower},
        {InstallDaysHigherThan, 30, kHigher},
        {PlayDaysLowerThan, 40, kLower},
        {PlayDaysHigherThan, 40, kHigher},
        {SessionMinutesLowerThan, 50, kLower},
        {SessionMinutesHigherThan, 50, kHigher},
        {MinimumIntervalSinceLastAdInSpace, 60, kHigher},
        {MinimumIntervalSinceLastInterstital, 70, kHigher},
        {MinimumIntervalSinceLastRewarded, 80, kHigher},
        {MinimumPlaysSinceLastAdInSpace, 90, kHigher},
        {MinimumPlaysSinceLastInterstital, 100, kHigher},
        {MinimumPlaysSinceLastRewarded, 110, kHigher},
        {PlaysInSessionLowerThan, 120, kLower},
        {PlaysInSessionHigherThan, 120, kHigher},
        {PlaysLowerThan, 200, kLower},
        {PlaysHigherThan, 200, kHigher},
        {PlayerValueLowerThan, 130, kLower},
        {PlayerValueHigherThan, 130, kHigher},
        {RandomPercent, 0, 101},
    };
    // A strategy with a single condition, so its answer is the answer of that condition.
    const auto holds = [&](AdsStrategyConditionType type, float value) {
        return AdsStrategy{"Space", {{type, value}}}.IsActive(*registry.Config);
    };
    for (const auto& [type, edge, step] : turns) {
        EXPECT_FALSE(holds(type, edge)) << NameOf(type);
        EXPECT_TRUE(holds(type, edge + step)) << NameOf(type);
    }
    // Both limits round to 200, which is the play count, so neither strict comparison holds.
    // Cutting 199.5 down to 199 would make the first one true.
    EXPECT_FALSE(holds(PlaysHigherThan, 199.5f)) << "halves go to the even neighbour";
    EXPECT_FALSE(holds(PlaysLowerThan, 200.5f));
    // A type outside the enumeration doesn't block its strategy.
    EXPECT_TRUE(holds(static_cast<AdsStrategyConditionType>(99), 0));
}

TEST_F(GameConfigTest, ASpaceIsActiveWhenOneOfItsStrategiesHoldsEntirely) {
    GameConfig config;
    // Conditions within a strategy must all hold, so Disabled closes "A" whatever the play count
    // is. "B" has no conditions and holds. Names are compared with regard to case.
    config.AdsStrategies = {{"A", {{PlaysLowerThan, 5}, {Disabled}}}, {"B"}};
    EXPECT_FALSE(config.IsAdSpaceActive("A"));
    EXPECT_TRUE(config.IsAdSpaceActive("B"));
    EXPECT_FALSE(config.IsAdSpaceActive("b"));
    // The "*" strategy applies to any space, and one strategy that holds is enough, so it opens
    // "A" although that space's own strategy still fails.
    config.AdsStrategies.push_back({"*"});
    EXPECT_TRUE(config.IsAdSpaceActive("A"));
}

TEST_F(GameConfigTest, AHoleInTheStrategiesOpensNoSpace) {
    // A null entry must not pass for a strategy without conditions, which would hold as "B" does
    // above.
    EXPECT_FALSE(FromJson<GameConfig>(R"({"adsStrategy":[null]})").IsAdSpaceActive("Space"));
}

TEST_F(GameConfigTest, GiftsAreTheNextStepAboveTheDrawWithinTheirBounds) {
    GameConfig config;
    std::set<int> gifts;
    for (int i = 0; i < 2000; ++i) gifts.insert(config.PeriodicRewardValue());
    // Steps of 5 from 10 to 100 give 90 / 5 + 1 = 19 values. With 2000 draws it is very unlikely
    // that one of them is missed.
    EXPECT_EQ(gifts.size(), 19u);
    EXPECT_EQ(std::pair(*gifts.begin(), *gifts.rbegin()), std::pair(10, 100));

    // A step of zero can't divide the range, so the lower bound is the answer.
    config.StepPeriodicRewardValue = 0;
    EXPECT_EQ(config.PeriodicRewardValue(), 10);
}

TEST_F(GameConfigTest, GiftDelaysRepeatTheLastAndFallBackToTheDefaultsPieceByPiece) {
    GameConfig config;
    // Semicolons, commas and white space all separate, and an index past the end takes the last
    // piece. A piece that isn't a number, or is too large for one, is replaced by the default at
    // the piece's own position: index 4 of the last list becomes position 1, whose default is 6.
    for (const auto& [list, index, minutes] : {std::tuple{"1; 2\r\n,7", 1, 2},
                                               {"1; 2\r\n,7", 9, 7},
                                               {" ,", 2, 30},
                                               {"1,x,7", 0, 1},
                                               {"1,x,7", 1, 6},
                                               {"1,x,7", 2, 7},
                                               {"1,99999999999", 4, 6}}) {
        config.PeriodicGiftDelaysMins = list;
        EXPECT_EQ(config.GetPeriodicGiftDelaysMin(index), minutes) << list;
    }
}

TEST_F(GameConfigTest, AVersionIsDeprecatedByItsBounds) {
    struct Case {
        const char *Game, *Lowest, *Newest;
        bool Prompt, Deprecated, Forced;
    };
    // Parts are compared as numbers, so 1.4.5 is below 1.4.10 and the update is forced even
    // without the prompt. Between the bounds, 1.2.0 is deprecated only if the prompt is on, and
    // never forced. 2.0 equals 2.0.0, and a fourth part doesn't make a version newer. A bound that
    // can't be parsed deprecates nothing.
    for (const Case& each :
         {Case{"1.6.0", "1.5.9", "1.6.0", true, false, false}, Case{"1.4.5", "1.4.10", "1.5.0", false, true, true},
          Case{"1.2.0", "1.0.0", "1.3.0", true, true, false}, Case{"1.2.0", "1.0.0", "1.3.0", false, false, false},
          Case{"2.0", "2.0.0", "2.0.0.9", true, false, false}, Case{"3.0.0", "4.0.0", "2.0.0", true, false, false},
          Case{"1.0.0", "", "2.0.0", true, false, false}, Case{"1.0.0", "2.x", "2.0.0", true, false, false}}) {
        VelmoraSettings::Instance().GameVersion = each.Game;
        const VelBaseConfigData config{
            .MinGameVersion = each.Lowest, .LastestGameVersion = each.Newest, .promptUpdatePopup = each.Prompt};
        // Starts as true, so the check passes only if the call itself writes false.
        bool forced = true;
        EXPECT_EQ(config.IsVersionDepricated(forced), each.Deprecated) << each.Game << " " << each.Lowest;
        EXPECT_EQ(forced, each.Forced) << each.Game << " " << each.Lowest;
    }
    EXPECT_EQ(TakeLogged("Error in Game version check : "), 1);

    bool forced = false;
    // The game version is still 1.0.0 from the last case, below the minimum, yet without a newest
    // version nothing is deprecated.
    const auto unbounded = FromJson<GameConfig>(R"({"minGameVersion":"2.0.0","lastestGameVersion":null})");
    EXPECT_FALSE(unbounded.IsVersionDepricated(forced));
}

TEST_F(GameConfigTest, ThePackagedConfigurationIsCompleteOnBothPlatforms) {
    for (const Platform platform : {Platform::Android, Platform::iOS}) {
        Device.Info.Platform = platform;
        // The platform is set first, so that the relaunch already sees it.
        Relaunch();
        const GameConfig& config = LocalRegistryManager::Config();
        std::map<std::string, int> contents;
        for (const auto& offer : config.Offers) {
            ++contents[offer->Content];
            // If two offers shared an id, the lookup could return just one of them and the
            // comparison would fail for the other.
            EXPECT_EQ(config.GetOfferById(offer->Id.Value()), offer) << "ids are unique";
            EXPECT_TRUE(offer->IsAnInApp() && offer->DollarValue > 0 && offer->Amount > 0) << offer->Id.Value();
            // A currency price belongs to characters and to no other content.
            EXPECT_EQ(offer->CurrencyCost > 0, offer->Content == Offer::kCharacter) << offer->Id.Value();
        }
        EXPECT_GE(contents[Offer::kCharacter], 11);
        EXPECT_GE(contents["Coins"], 4);
        EXPECT_TRUE(config.GetOfferById("Pimlo") && config.GetOfferById("RemoveAds"));
        EXPECT_FALSE(config.GetOfferById("Quenby") || config.GetOfferById("Rusko"));
        EXPECT_TRUE(config.IsAdSpaceActive("NerioPromo"));
        EXPECT_GT(config.BaseLocalNotifications.value().at(0).GetSecondsBeforeNotif(), 0);
    }
}

TEST_F(GameConfigTest, TheBannerIdIsThePlatforms) {
    for (const auto& [platform, id] :
         {std::pair{Platform::Android, "a"}, {Platform::iOS, "i"}, {Platform::Editor, "Not Supported Platform"}}) {
        Device.Info.Platform = platform;
        Relaunch();
        VelmoraSettings::Instance().AndroidAdmobBannerID = "a";
        VelmoraSettings::Instance().IOSAdmobBannerID = "i";
        EXPECT_EQ(VelmoraSettings::GetBannerId(), id);
    }
}

}  // namespace
