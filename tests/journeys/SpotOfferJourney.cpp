/*
 * Plays runs up to the score card and checks which offers it makes, when they return and what they
 * pay. The helpers form a chain: LoseARun reaches a card, LoseUntilOffered repeats that until a
 * given type appears, and CanTake and Claim find its button by the offer's current index. Time is
 * moved by shifting the calendar, and a new launch in between shows that missions, gift delays and
 * purchases are stored. Some tests skip the card and call the manager's callbacks or draws
 * directly, where chance or an outside service would otherwise decide.
 */
#include <map>

#include "cash/Commodity.h"
#include "cash/DepositInfoUI.h"
#include "cash/FunctionDefine.h"
#include "engine/ui/Text.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/records/LocalRegistryManager.h"
#include "game/GameManager.h"
#include "journeys/Journey.h"
#include "sdk/save/VelmoraGameSaveContainer.h"
#include "support/StockedProvider.h"
#include "ui/screens/ScoreCardScript.h"
#include "ui/screens/SpotOfferBar.h"

namespace {

using enum SpotOfferTypes;

constexpr double kMinute = 60, kHour = 3600;

class SpotOffers : public Journey {
protected:
    static GameManager& Manager() { return GameManager::Instance(); }
    static GameProgressData& Progress() { return GameManager::Progress(); }

    /// From home or the score card to the next score card.
    void LoseARun(double playSeconds = 0) {
        if (State().Screen == "ScoreCardScreen") Click("Home");
        Manager().AutoReplayTutoPopupCounter = 0;
        Click("Play");
        // Autoplay keeps the run alive for the given seconds and is then switched off so that the
        // run is lost. With the default of 0 the run gets no such time.
        Game().SetAutoplay(true);
        Game().Wait(playSeconds);
        Game().SetAutoplay(false);
        Click("Decline");
        AwaitScreen("ScoreCardScreen");
        Game().Wait(0.5);
    }

    void LoseUntilOffered(SpotOfferTypes type) {
        // The first pass runs even if the type already has an index, as that index may belong to
        // an earlier card.
        for (int run = 0; run == 0 || Manager().GetIndexOfSpotOffer(type) < 0; ++run) {
            // Which offers come up depends on the draw, so this bounds the search. A failed
            // assertion leaves this helper but not the test that called it.
            ASSERT_LT(run, 40);
            LoseARun();
        }
    }

    static std::string ButtonOf(SpotOfferTypes type) {
        // The index is looked up anew for each use, because an offer can take another place on the
        // next card. For a type that is not on offer the index is negative, and the name then
        // matches no offer button.
        return "Offer" + std::to_string(Manager().GetIndexOfSpotOffer(type));
    }

    bool CanTake(SpotOfferTypes type) {
        // The state is kept in a local because the button found points into it.
        const DriverState state = State();
        const auto* button = state.FindButton(ButtonOf(type));
        return button && button->Enabled;
    }

    /// How many coins it gave.
    int64_t Claim(SpotOfferTypes type) {
        // The result is a difference of balances, so it holds whatever the player had before. The
        // first wait lets the reward show, and the second lets the card return before the balance
        // is read again.
        const int64_t before = State().Coins;
        Click(ButtonOf(type));
        Game().Wait(0.8);
        Inspect("reward");
        Game().Back();
        Game().Wait(0.5);
        EXPECT_EQ(State().Screen, "ScoreCardScreen");
        return State().Coins - before;
    }
};

TEST_F(SpotOffers, AMissionIsAdvancedByPlayKeptClaimedAndExpired) {
    LaunchAsRegular([](VelmoraGameSaveContainer& save) {
        // Sets a mission with a small objective, so that the idle first run leaves it open and 40
        // seconds of autoplay complete it.
        save.GameSave->MissionId = "coins";
        save.GameSave->MissionObjective = 3;
        save.GameSave->MissionStart = DateTime::Now();
    });
    LoseARun();
    EXPECT_TRUE(State().ShowsText("Collect 3 coins"));
    EXPECT_FALSE(CanTake(Challenge));
    Inspect("mission-running");

    LoseARun(40);
    // The launch between the run that collects and the card that pays shows that the mission's
    // progress is kept.
    Launch();
    LoseARun();
    ASSERT_TRUE(CanTake(Challenge));
    EXPECT_EQ(Claim(Challenge), LocalRegistryManager::Config().MissionReward);
    EXPECT_FALSE(CanTake(Challenge));
    const auto second = Progress().MissionId;
    EXPECT_NE(second, "coins");

    // Moves to 0.1 hours before the mission ends, and the later shift of 0.2 to 0.1 hours after.
    // For a duration of 24 hours that would be 23.9 and 24.1.
    Game().ShiftCalendar((LocalRegistryManager::Config().MissionDurationHours - 0.1) * kHour);
    LoseARun();
    EXPECT_EQ(Progress().MissionId, second);
    Game().ShiftCalendar(0.2 * kHour);
    LoseARun();
    EXPECT_NE(Progress().MissionId, second);
}

TEST_F(SpotOffers, MissionsAreDrawnOnlyWithinThePlayersReach) {
    LaunchAsRegular();
    const auto drawMany = [] {
        std::map<std::string, std::set<std::string>> contexts;
        // Many draws make it very unlikely that a mission within reach is missed, so the number of
        // keys can be compared exactly. Each draw must also differ from the one before.
        for (int draw = 0; draw < 2000; ++draw) {
            const auto previous = Progress().MissionId;
            GameManager::StartNewMission();
            EXPECT_NE(Progress().MissionId, previous);
            contexts[*Progress().MissionId].insert(Progress().MissionContext);
        }
        return contexts;
    };
    EXPECT_EQ(drawMany().size(), 12);

    // One more scenery and one more character bring three further missions into reach, 15 in place
    // of 12. Their contexts may name only what the player has.
    Progress().UnlockedBGs = {0, 3};
    Progress().OwnedCharacters.insert("Miso");
    auto contexts = drawMany();
    EXPECT_EQ(contexts.size(), 15);
    EXPECT_EQ(contexts["section"], (std::set<std::string>{"setting_0", "setting_3"}));
    EXPECT_EQ(contexts["coins_char"], Progress().OwnedCharacters);

    Progress().MissionId = "section";
    Progress().MissionContext = "setting_3";
    // The mission asks for setting_3. The update for setting_0 is ignored, while the matching one
    // and the one without a context add 2 each, which gives 4.
    for (const char* context : {"setting_0", "setting_3", ""}) GameManager::UpdateMission("section", 2, false, context);
    EXPECT_EQ(Progress().MissionCounter, 4);
}

TEST_F(SpotOffers, ThePeriodicGiftFollowsItsDelaysAcrossRestarts) {
    LaunchAsRegular();
    LoseARun();
    // The wait grows after the first claim. Each round checks 30 seconds before the delay ends and
    // again once it is over: for 3 minutes, after shifts of 150 and then 30 seconds.
    for (const double delay : {3 * kMinute, 6 * kMinute}) {
        ASSERT_TRUE(CanTake(PeriodicGift));
        EXPECT_GT(Claim(PeriodicGift), 0);
        EXPECT_FALSE(CanTake(PeriodicGift));
        Inspect("gift-waiting");

        Game().ShiftCalendar(delay - 30);
        Launch();
        LoseARun();
        EXPECT_FALSE(CanTake(PeriodicGift));
        Game().ShiftCalendar(30);
        Launch();
        LoseARun();
    }
    EXPECT_TRUE(CanTake(PeriodicGift));
}

TEST_F(SpotOffers, ACharacterIsBoughtForCoinsAndRunsNext) {
    LaunchAsRegular([](VelmoraGameSaveContainer& save) { save.CurrencyAmount = 9000; });
    LoseUntilOffered(BuyCharacter);
    Inspect("character-offer");
    // Holds a share of the offer, so its cost and id can still be read after the purchase and the
    // new launch.
    const std::shared_ptr<Offer> character = Manager().InstaBuyCharacterSpot;
    const int64_t before = State().Coins;
    const float spent = GameManager::GetCurrentSave().PlayerValue;
    Click(ButtonOf(BuyCharacter));
    EXPECT_EQ(State().Coins, before - character->CurrencyCost);
    EXPECT_EQ(GameManager::GetCurrentSave().PlayerValue, spent) << "no dollars were paid";
    EXPECT_FALSE(CanTake(BuyCharacter));
    Launch();
    EXPECT_TRUE(GameManager::IsCharacterOwned(character->Id));
    EXPECT_EQ(Progress().SelectedCharacter, character->Id.Value());
}

TEST_F(SpotOffers, WithTooFewCoinsTheGachaLeadsToTheShopAndStaysOnOffer) {
    // Five coins are too few for the gacha, so the click must open the shop, take nothing and
    // leave the offer open.
    LaunchAsRegular([](VelmoraGameSaveContainer& save) { save.CurrencyAmount = 5; });
    LoseUntilOffered(Gacha);
    Click(ButtonOf(Gacha));
    AwaitPanel("CoinShopScript");
    Click("Close");
    Game().Wait(1);
    EXPECT_EQ(State().Screen, "ScoreCardScreen");
    EXPECT_EQ(State().Coins, 5);
    EXPECT_TRUE(CanTake(Gacha));
}

TEST_F(SpotOffers, CardsHoldOneToThreeDifferentOffersAndRemindInTime) {
    LaunchAsRegular();
    for (int run = 0; run < 2; ++run) LoseARun();
    std::set<size_t> sizes;
    std::map<SpotOfferTypes, int> lastShown, longestWait;
    // Draws cards without playing, as the longest wait shows only over many of them.
    for (int card = 0; card < 500; ++card) {
        const auto offers = Manager().NextSpotOffer(0, false);
        sizes.insert(offers.size());
        // A set drops duplicates, so equal sizes mean that no offer is on the card twice.
        EXPECT_EQ(std::set(offers.begin(), offers.end()).size(), offers.size());
        for (const SpotOfferTypes type : offers) {
            // The exchange returns the card that showed the type last and stores the current one.
            // A type shown on cards 3 and 7 has waits of 3 and 4, as the first is counted from
            // card 0.
            longestWait[type] = std::max(longestWait[type], card - std::exchange(lastShown[type], card));
        }
    }
    const GameConfig& config = LocalRegistryManager::Config();
    EXPECT_EQ(sizes, (std::set<size_t>{1, 2, 3}));
    EXPECT_EQ(longestWait.size(), 4) << "only the mission, the gift, the gacha and a character can be on offer";
    EXPECT_EQ(longestWait[Challenge], config.ChallengeRemindFreq);
    EXPECT_EQ(longestWait[PeriodicGift], config.PeriodicGiftRemindFreq);
    EXPECT_EQ(longestWait[Gacha], config.GatchaRemindFreq);

    // While the gacha's introduction is still due, it takes the card alone.
    Progress().TutoGachaDisplayed = false;
    EXPECT_EQ(Manager().NextSpotOffer(0, false), std::vector{Gacha});
}

TEST_F(SpotOffers, VideosPayOnlyWhenWatchedToTheEnd) {
    LaunchAsRegular();
    LoseARun();
    const int64_t before = State().Coins;
    // Three reports in turn: the first opens nothing, the second opens a message but pays nothing,
    // and the third pays. The balance is compared with the same starting value each time, so a
    // payment made too early would show.
    Manager().QvoRewardCallback(false, false);
    EXPECT_TRUE(State().Panels.empty());
    Manager().RewardedVideoDisplayFinishCallback(true, false);
    AwaitPanel("MessagePopup");
    Click("OK");
    EXPECT_EQ(State().Coins, before);

    Manager().RewardedVideoDisplayFinishCallback(true, true);
    AwaitPanel("RewardPopup");
    EXPECT_EQ(State().Coins, before + LocalRegistryManager::Config().WatchVideoRewardValue);
    EXPECT_TRUE(Manager().ConsumedVideoGift);
}

TEST_F(SpotOffers, ATrialAdIsOfferedWhenOneIsInStockAndPaysOnce) {
    LaunchAsRegular();
    // The provider comes after the launch and gets a way to run frames from within its own calls.
    const StockedProvider& provider = StockedProvider::Install([&] { Game().RunFrame(); });
    GameConfig& config = LocalRegistryManager::Config();
    // Leaves a single ad kind in the strategies, the one that the provider has to serve.
    config.AdsStrategies = {{"QuorvoRewarded"}};
    LoseUntilOffered(SpotOfferTypes::Quorvo);
    Inspect("trial-offer");
    const int64_t before = State().Coins;
    Click(ButtonOf(SpotOfferTypes::Quorvo));
    Game().Wait(1);
    // The payout comes from the config and not from the text passed here.
    provider.OnAdClosed("10");
    Click("OK");
    Game().Wait(1);
    EXPECT_EQ(State().Coins, before + config.WatchVideoRewardValue);
    EXPECT_FALSE(CanTake(SpotOfferTypes::Quorvo));
}

TEST_F(SpotOffers, WhileThereAreAdsTheirRemovalIsOfferedUntilItIsPaid) {
    LaunchAsRegular();
    // The removal is offered only to a player who still gets ads.
    Progress().DisabledAds = false;
    LoseUntilOffered(RemoveAds);
    Inspect("no-ads-offer");
    Click(ButtonOf(RemoveAds));
    Click("OnClose");
    EXPECT_FALSE(GameManager::AreAdsDisabled());

    const float spent = GameManager::GetCurrentSave().PlayerValue;
    Click(ButtonOf(RemoveAds));
    // Reports the payment as done without going through a payment page. The panel is closed
    // afterwards by hand, and the wait lets the card take up the change.
    FunctionDefine::Instance()->OnChargeSucc({.productId = "RemoveAds"});
    DepositInfoUI::Instance()->CloseUI();
    Game().Wait(1);
    EXPECT_TRUE(GameManager::AreAdsDisabled());
    // This purchase costs dollars, so it raises PlayerValue, unlike the character bought for
    // coins.
    EXPECT_FLOAT_EQ(GameManager::GetCurrentSave().PlayerValue,
                    spent + LocalRegistryManager::Config().GetOfferById("RemoveAds")->DollarValue);
    EXPECT_FALSE(CanTake(RemoveAds));
}

TEST_F(SpotOffers, ABarShowsItsCaptionOrATickForOffersThatNeedAService) {
    LaunchAsRegular();
    LoseARun();
    SpotOfferBar& bar = *Manager().ScoreCard->SpotOfferBars[0];
    const auto shown = [&](SpotOfferTypes type) {
        // Puts the type on the first bar directly, so the test does not depend on what the card
        // drew. A ticked bar must have a disabled button, and a bar with a caption an enabled one.
        bar.SetSpotOffer(type, false);
        Inspect(NameOf(type));
        EXPECT_NE(State().FindButton("Offer0")->Enabled, bar.TickedImg->IsActive());
        return bar.TickedImg->IsActive() ? "tick" : bar.BarText->Value;
    };
    EXPECT_EQ(shown(Rate), "tick");
    EXPECT_EQ(shown(Share), Localize("Share"));
    EXPECT_EQ(shown(VideoGift), Localize("VideoGift"));
    Manager().ConsumedVideoGift = true;
    EXPECT_EQ(shown(VideoGift), "tick");

    const int64_t before = State().Coins;
    // Of the two reports, which differ in their second flag, just one may pay.
    Manager().OnRatingClosed(true, false);
    Manager().OnRatingClosed(true, true);
    EXPECT_EQ(State().Coins, before + LocalRegistryManager::Config().RateRewardValue);
}

TEST_F(SpotOffers, EveryComplimentIsDrawnAndHasItsText) {
    LaunchAsRegular();
    std::set<std::string> compliments;
    // With 200 draws a compliment is hardly ever missed, so the count can be compared with the
    // number in the language table.
    for (int draw = 0; draw < 200; ++draw) compliments.insert(GameManager::GetRandomCompliment());
    EXPECT_EQ(std::to_string(compliments.size()), Localize("compliment_Count"));
    // A text that still begins with the key's prefix was not found in the table.
    for (const std::string& text : compliments) EXPECT_FALSE(text.starts_with("compliment_")) << text;
}

}  // namespace
