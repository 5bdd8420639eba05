/*
 * Chooses the offers shown as bars on the score card and carries out the one the player taps.
 * NextSpotOffer composes the list from progress, config and a SpotOfferDraw, and ShowScoreCard
 * stores it in _spotOfferToDisplay. HandleSpotOffer looks the tapped index up in that list, then
 * either acts at once or starts a video, rating or purchase that finishes in a callback. The
 * outcome handlers here end in RefreshSpotOffer, which sets the bar up again.
 */
#include <algorithm>

#include "engine/core/Saturate.h"
#include "framework/records/LocalRegistryManager.h"
#include "framework/utils/VelmoraUtils.h"
#include "game/GameManager.h"
#include "game/MenuTransitionsController.h"
#include "game/SpotOfferDraw.h"
#include "game/look/CharacterScript.h"
#include "sdk/AnalyticsManager.h"
#include "sdk/VelmoraPlatform.h"
#include "sdk/overlay/VelmoraCanvas.h"
#include "sdk/save/VelmoraSaveManager.h"
#include "sdk/store/InAppManager.h"
#include "sdk/store/OfferManager.h"
#include "ui/screens/ScoreCardScript.h"

namespace {

using Spot = SpotOfferTypes;

constexpr const char* kVideoAdSpace = "ScoreCardVideoReward";
constexpr const char* kQuorvoAdSpace = "QuorvoRewarded";
constexpr const char* kGiftNotification = "periodicGiftNotif";

/// At most one of the two video gifts, and neither beside the periodic gift.
void OfferVideoGifts(SpotOfferDraw& draw) {
    const GameConfig& config = LocalRegistryManager::Config();
    const auto offer = [&](Spot type, std::string_view logLine) {
        // When the offer is not overdue, or AddFirst returns false, it still enters the draw with
        // its odds.
        if (draw.IsOverdue(type, config.VideoGiftRemindFreq) && draw.AddFirst(type, logLine)) return;
        draw.AddCandidate(type, config.VideoGiftOdds);
    };
    if (draw.Holds(Spot::PeriodicGift)) return;

    VelmoraPlatform& platform = VelmoraPlatform::Instance();
    if (platform.IsQuorvoAvailable(kQuorvoAdSpace)) offer(Spot::Quorvo, "Priority offer: Quorvo Gift");
    if (draw.Holds(Spot::Quorvo) || !platform.IsRewardedVideoAvailible(kVideoAdSpace)) return;

    const GameProgressData& progress = GameManager::Progress();
    // Both video gifts write LastVideoGiftPlayIndex, but only this one waits for it. With a
    // frequency of 3 and a gift taken at play 12, it is offered again from play 15.
    if (int64_t{progress.PlayIndex} - progress.LastVideoGiftPlayIndex >= config.VideoGiftFreqGames) {
        offer(Spot::VideoGift, "Priority offer: Video Gift");
    }
}

}  // namespace

std::vector<SpotOfferTypes> GameManager::NextSpotOffer(int /*score*/, bool exitFromPause) {
    GameProgressData& progress = Progress();
    if (progress.MissionId.value_or("").empty() || DateTime::Now() > MissionEnd()) StartNewMission();
    VelmoraPlatform::Instance().PlayComplete();
    // PlayIndex measures the wait between video gifts, and a card reached from pause does not
    // advance it.
    if (!exitFromPause) CountUp(progress.PlayIndex);
    // Until the first periodic gift is taken it is the only bar; GivePeriodicGift sets the flag
    // that lifts this. This return and the next come before NoteMissionProgress, so mission
    // progress still counts as new on a later card.
    if (!DidAlreadyAutoReward()) return {Spot::PeriodicGift};
    if (ShouldDisplayTutoGacha()) return {Spot::Gacha};

    const GameConfig& config = LocalRegistryManager::Config();
    // ShowScoreCard has already counted this run, so the first card of a session sees 1.
    const bool isFirstCard = _countOfGamesInSession < 2;
    const bool giftIsReady = IsPeriodicGiftReady();
    SpotOfferDraw draw(progress);
    // NoteMissionProgress stands first because it must run whenever this line is reached: behind a
    // true operand it would be skipped, and the stored counter would go stale.
    if (NoteMissionProgress() || isFirstCard || draw.IsOverdue(Spot::Challenge, config.ChallengeRemindFreq)) {
        draw.AddFirst(Spot::Challenge, "Priority offer: Challenge");
    }
    if (giftIsReady && (isFirstCard || draw.IsOverdue(Spot::PeriodicGift, config.PeriodicGiftRemindFreq))) {
        draw.AddFirst(Spot::PeriodicGift, "Priority offer: Periodic Gift");
    }
    if (CanAffordGacha() && draw.IsOverdue(Spot::Gacha, config.GatchaRemindFreq)) {
        draw.AddFirst(Spot::Gacha, "Priority offer: Gacha");
    }
    OfferVideoGifts(draw);

    draw.AddCandidate(Spot::Gacha, CanAffordGacha() ? config.GatchaOddsWhenReady : config.GatchaOdds);
    draw.AddCandidate(Spot::PeriodicGift, giftIsReady ? config.PeriodicGiftOddsWhenReady : config.PeriodicGiftOdds);
    draw.AddCandidate(Spot::Challenge, IsMissionClaimable() ? config.ChallengeOddsWhenReady : config.ChallengeOdds);
    // Kept in a member so that a tap buys the same character the bar offers. When it is null,
    // BuyCharacter does not enter the draw.
    InstaBuyCharacterSpot = GetRandomPurchasableCharacter(true);
    if (VelmoraPlatform::Instance().IsInAppStoreAvailable()) {
        if (!AreAdsDisabled()) draw.AddCandidate(Spot::RemoveAds, config.RemoveAdsOdds);
        if (InstaBuyCharacterSpot) draw.AddCandidate(Spot::BuyCharacter, config.BuyPimloOdds);
    }
    return draw.Finish();
}

// True when the mission has moved since the last score card.
bool GameManager::NoteMissionProgress() {
    const int64_t counter = Progress().MissionCounter;
    // Stores the new counter and compares it with the old in one step. A reset counts as movement
    // too: going from 12 to 0 after a new mission returns true.
    if (std::exchange(_lastMissionProgress, counter) == counter) return false;
    if (IsMissionClaimable()) {
        AnalyticsManager::Instance().TrackEvent("CompletedMission", {{"MissionId", *Progress().MissionId}});
    }
    return true;
}

int GameManager::GetIndexOfSpotOffer(SpotOfferTypes type) const {
    const auto found = std::ranges::find(_spotOfferToDisplay, type);
    return found == _spotOfferToDisplay.end() ? -1 : static_cast<int>(found - _spotOfferToDisplay.begin());
}

bool GameManager::CanAffordGacha() {
    return GetCurrentSave().CurrencyAmount.Value() >= LocalRegistryManager::Config().GachaPrice;
}

bool GameManager::ShouldDisplayTutoGacha() { return !Progress().TutoGachaDisplayed && CanAffordGacha(); }

TimeSpan GameManager::NextPeriodicGift() {
    const GameProgressData& progress = Progress();
    // A negative index means that no gift has been taken yet, and the zero span makes the first
    // one ready at once.
    if (progress.LastPeriodicGiftIndex < 0) return {};
    const int minutes = LocalRegistryManager::Config().GetPeriodicGiftDelaysMin(progress.LastPeriodicGiftIndex);
    // With a delay of 30 minutes, this gives 10 minutes when the last gift was 20 minutes ago, and
    // -10 when it was 40 minutes ago.
    return progress.LastPeriodicGift.AddMinutes(minutes) - DateTime::Now();
}

std::shared_ptr<Offer> GameManager::GetRandomPurchasableCharacter(bool notOwnedOnly) {
    std::vector candidates = LocalRegistryManager::Config().Offers;
    std::erase_if(candidates, [&](const std::shared_ptr<Offer>& offer) {
        return offer->Content != Offer::kCharacter || offer->Id == GameProgressData::kHeroId || !offer->IsAnInApp() ||
               (notOwnedOnly && IsCharacterOwned(offer->Id));
    });
    while (!candidates.empty()) {
        // Held by value: std::erase moves elements while it compares, so a reference into the
        // vector could change under it. Each pick without a template shrinks this copy of the
        // config's list, which ends the loop.
        const std::shared_ptr<Offer> offer = Random::Gameplay().Pick(candidates);
        if (CharacterScript::FindTemplate(offer->Id.Value())) return offer;
        std::erase(candidates, offer);
    }
    return nullptr;
}

void GameManager::HandleSpotOffer(int index) {
    const SpotOfferTypes type = _spotOfferToDisplay.at(index);
    VelmoraPlatform& platform = VelmoraPlatform::Instance();
    AnalyticsManager& analytics = AnalyticsManager::Instance();
    analytics.TrackEvent("SpotOfferClicked", {{"OfferId", std::string(NameOf(type))}});

    switch (type) {
        case Spot::RemoveAds:
            InAppManager::Instance().PurchaseInApp(OfferManager::Instance().GetOfferById(Offer::kRemoveAds),
                                                   std::bind_front(&GameManager::OnRemoveAdsPurchaseComplete, this));
            break;
        case Spot::BuyCharacter:
            // Paid in coins and settled at once, so the completion handler is called directly.
            // When SpendCurrency returns false, the bar stays as it is.
            if (SpendCurrency(InstaBuyCharacterSpot->CurrencyCost, Offer::kCharacter, InstaBuyCharacterSpot->Id)) {
                OnInstaBuyCatComplete(true, InstaBuyCharacterSpot);
            }
            break;
        case Spot::PeriodicGift:
            GivePeriodicGift();
            RefreshSpotOffer(type);
            break;
        case Spot::VideoGift:
            platform.DisplayRewardedVideo(kVideoAdSpace,
                                          std::bind_front(&GameManager::RewardedVideoDisplayFinishCallback, this));
            break;
        case Spot::Gacha:
            if (CanAffordGacha()) {
                analytics.TrackEvent("CharacterGacha", {{"Placement", "SpotOffer"}});
                MenuController->GoToCatGatcha();
            } else {
                OpenCoinShop();
            }
            RefreshSpotOffer(type);
            break;
        case Spot::Share: break;
        case Spot::Rate: platform.DisplayRatingPopup(std::bind_front(&GameManager::OnRatingClosed, this), false); break;
        case Spot::Challenge:
            // Sets the counter back to 0, so the same progress is not claimed twice. It also has
            // to precede the event, which names the new mission, and the refresh of the bar.
            StartNewMission();
            GiveCoinReward(LocalRegistryManager::Config().MissionReward, "reward_title_freegift", 1, "DoubleCoinReward",
                           true);
            analytics.TrackEvent("StartedMission", {{"MissionId", *Progress().MissionId}});
            RefreshSpotOffer(type);
            break;
        case Spot::Quorvo:
            platform.DisplayQuorvo(kQuorvoAdSpace, std::bind_front(&GameManager::QvoRewardCallback, this));
            break;
    }
}

void GameManager::GivePeriodicGift() {
    GameProgressData& progress = Progress();
    // The index and time must be updated first: NextPeriodicGift below reads both, and with the
    // old ones the reminder would be timed for the gift just taken, not the next.
    CountUp(progress.LastPeriodicGiftIndex);
    progress.LastPeriodicGift = DateTime::Now();
    progress.DidAutoReward = true;

    const DateTime due = VelmoraUtils::FitIntoDecenthours(DateTime::Now() + NextPeriodicGift());
    VelmoraPlatform::Instance().RemoveNotif(kGiftNotification);
    VelmoraPlatform::Instance().AddNotification(kGiftNotification, due, "local_notif_gift1_body", "game_name");
    GiveCoinReward(LocalRegistryManager::Config().PeriodicRewardValue(), "reward_title_freegift", 1, "DoubleCoinReward",
                   true);
}

void GameManager::OnInstaBuyCatComplete(bool purchased, const std::shared_ptr<Offer>& offer) {
    if (purchased) {
        GameProgressData& progress = Progress();
        // Sent before the insert, so the count leaves out the new character: a player who had 3 is
        // reported with 3, while ReportOwnedCharacters runs once there are 4.
        AnalyticsManager::Instance().TrackEvent(
            "CharacterUnlocked", {{"CountOfCharacters", std::to_string(progress.OwnedCharacters.size())}});
        // Paid in coins: the player value counts dollars only.
        progress.OwnedCharacters.insert(offer->Id);
        progress.SelectedCharacter = offer->Id;
        ReportOwnedCharacters();
        Save();
    }
    RefreshSpotOffer(Spot::BuyCharacter);
}

void GameManager::RewardedVideoDisplayFinishCallback(bool displayed, bool validated) {
    FinishVideoGift(Spot::VideoGift, ConsumedVideoGift, displayed, validated);
}

void GameManager::QvoRewardCallback(bool displayed, bool validated) {
    FinishVideoGift(Spot::Quorvo, ConsumedQvoGift, displayed, validated);
}

void GameManager::FinishVideoGift(SpotOfferTypes type, bool& consumed, bool displayed, bool validated) {
    // A validated video pays, one shown but not validated brings up a message, and one not shown
    // passes silently. The bar is refreshed in each case.
    if (validated) {
        consumed = true;
        Progress().LastVideoGiftPlayIndex = Progress().PlayIndex;
        GiveCoinReward(LocalRegistryManager::Config().WatchVideoRewardValue, "reward_title_rewardedvideo", 0, "",
                       false);
    } else if (displayed) {
        VelmoraCanvas::Instance().ShowMessagePopup("cancelcontinue_message");
    }
    RefreshSpotOffer(type);
}

void GameManager::OnRatingClosed(bool displayed, bool validated) {
    if (displayed && validated) {
        GiveCoinReward(LocalRegistryManager::Config().RateRewardValue, "reward_title_rewardedvideo", 0, "", false);
    }
    RefreshSpotOffer(Spot::Rate);
}

void GameManager::RefreshSpotOffer(SpotOfferTypes type) {
    // A callback may come after the offer has left the card; the index is then -1 and nothing is
    // set up.
    if (const int index = GetIndexOfSpotOffer(type); index >= 0) ScoreCard->InitSpotOffer(index, false);
}
