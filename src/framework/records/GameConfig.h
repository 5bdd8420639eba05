/*
 * Collects the adjustable numbers for rewards, prices, gifts, missions and spot offers on top of
 * the base configuration. The initial values apply until a visitor passed to Fields replaces them.
 * Two methods derive results from several members: the coins of a periodic gift and the wait
 * before it.
 */
#pragma once

#include "framework/records/VelBaseConfigData.h"

/// The game's tuning.
struct GameConfig : VelBaseConfigData {
    // Also fills in for missing or unreadable pieces of the configured list. Its own pieces are
    // used unchecked, so there must be at least one and all must be whole numbers.
    static constexpr const char* kDefaultGiftDelays = "3,6,30,60,180,360";

    SecureValue<int64_t> ContinueCost = 20;
    int MinScoreToContinue = 0;
    int WatchVideoRewardValue = 10;
    int MinPeriodicRewardValue = 10;
    // Applied last, so it wins over both the step and the minimum.
    int MaxPeriodicRewardValue = 100;
    // A draw is raised to the next higher multiple of this: 23 becomes 25, and 25 becomes 30. With
    // a step of 0 the result is the minimum, unless the maximum is lower.
    int StepPeriodicRewardValue = 5;
    int RateRewardValue = 5;
    // Pieces may be separated by spaces, commas, semicolons or line breaks. In "3,x,30" index 1
    // takes the default of its place, 6, while index 5 takes the last piece, 30. A list without
    // pieces gives the defaults.
    std::string PeriodicGiftDelaysMins = kDefaultGiftDelays;
    int VideoGiftFreqGames = 4;
    int GachaPrice = 500;
    float MissionDurationHours = 10;
    int MissionReward = 100;
    int CoinsSegmentRate = 10;

    // Plays between two reminders of a spot offer.
    int ShareRemindFreq = 4;
    int GatchaRemindFreq = 4;
    int PeriodicGiftRemindFreq = 4;
    int VideoGiftRemindFreq = 4;
    int ChallengeRemindFreq = 4;

    // Weights in the draw of the spot offers.
    float ShareOdds = 1;
    float GatchaOdds = 0.5f;
    float PeriodicGiftOdds = 0.5f;
    float VideoGiftOdds = 0.5f;
    float ChallengeOdds = 0.5f;
    float GatchaOddsWhenReady = 2;
    float PeriodicGiftOddsWhenReady = 2;
    float ChallengeOddsWhenReady = 2;
    float RemoveAdsOdds = 1;
    float BuyPimloOdds = 1;
    float RateOdds = 1;

    /// Draws the coins of a periodic gift.
    int PeriodicRewardValue() const;
    /// The minutes to wait before the gift of that index; the last delay repeats.
    int GetPeriodicGiftDelaysMin(int idx) const;

    static void Fields(auto& self, auto& field) {
        // This Fields hides the one of the base, so the inherited members are visited only through
        // this explicit call.
        VelBaseConfigData::Fields(self, field);
        // The key is spelled differently from the member, and the key is what the visitor gets as
        // the name.
        field("continuCost", self.ContinueCost);
        field("minScoreToContinue", self.MinScoreToContinue);
        field("watchVideoRewardValue", self.WatchVideoRewardValue);
        field("minPeriodicRewardValue", self.MinPeriodicRewardValue);
        field("maxPeriodicRewardValue", self.MaxPeriodicRewardValue);
        field("stepPeriodicRewardValue", self.StepPeriodicRewardValue);
        field("rateRewardValue", self.RateRewardValue);
        field("periodicGiftDelaysMins", self.PeriodicGiftDelaysMins);
        field("videoGiftFreqGames", self.VideoGiftFreqGames);
        field("gachaPrice", self.GachaPrice);
        field("missionDurationHours", self.MissionDurationHours);
        field("missionReward", self.MissionReward);
        field("coinsSegmentRate", self.CoinsSegmentRate);
        field("shareRemindFreq", self.ShareRemindFreq);
        field("gatchaRemindFreq", self.GatchaRemindFreq);
        field("periodicGiftRemindFreq", self.PeriodicGiftRemindFreq);
        field("videoGiftRemindFreq", self.VideoGiftRemindFreq);
        field("challengeRemindFreq", self.ChallengeRemindFreq);
        field("shareOdds", self.ShareOdds);
        field("gatchaOdds", self.GatchaOdds);
        field("periodicGiftOdds", self.PeriodicGiftOdds);
        field("videoGiftOdds", self.VideoGiftOdds);
        field("challengeOdds", self.ChallengeOdds);
        field("gatchaOddsWhenReady", self.GatchaOddsWhenReady);
        field("periodicGiftOddsWhenReady", self.PeriodicGiftOddsWhenReady);
        field("challengeOddsWhenReady", self.ChallengeOddsWhenReady);
        field("removeAdsOdds", self.RemoveAdsOdds);
        field("buyPimloOdds", self.BuyPimloOdds);
        field("rateOdds", self.RateOdds);
    }
};
