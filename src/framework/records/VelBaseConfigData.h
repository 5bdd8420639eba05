/*
 * Holds the configuration values that the SDK part works with, each with a default for when the
 * configuration doesn't set it. `Fields` binds them to the keys of the configuration, and
 * `AfterRead` drops null offers, so that lookups can dereference the rest.
 */
#pragma once

#include "framework/records/AdsStrategy.h"
#include "framework/records/LocalNotificationModel.h"
#include "framework/records/Offer.h"

/// The SDK's share of the remote configuration.
struct VelBaseConfigData {
    std::string CrossPromoAdStrategy = "CrossPromotion";
    std::string CrossPromoImageUrl;
    std::string CrossPromoLinkUrl;
    std::string RatingUrl;
    std::string UpdateUrl;
    float RatingDelayHours = 24;
    float RequestNotifsDelayHours = 24;
    int MinRatingForReview = 4;
    /// In seconds.
    float BackendRequestTimeout = 8;
    std::optional<std::vector<LocalNotificationModel>> BaseLocalNotifications;
    // Several strategies may cover the same space; `IsAdSpaceActive` needs only one of them to be
    // active.
    std::vector<AdsStrategy> AdsStrategies;
    /// None of them is null.
    std::vector<std::shared_ptr<Offer>> Offers;
    // With both versions at their defaults, a 1.0.0 build is neither prompted nor forced. An
    // absent or empty text in either one turns the check off.
    std::optional<std::string> MinGameVersion = "1.0.0";
    std::optional<std::string> LastestGameVersion = "1.0.0";
    // Matters only for builds from the minimum up to just below the newest version; older ones are
    // forced regardless.
    bool promptUpdatePopup = false;

    bool IsAdSpaceActive(std::string_view adSpace) const;
    /// Null when there is none.
    std::shared_ptr<Offer> GetOfferById(std::string_view offerId) const;
    /// Whether this build should be updated, and through `forceUpdate` whether it must be.
    bool IsVersionDepricated(bool& forceUpdate) const;

    static void Fields(auto& self, auto& field) {
        field("crossPromoAdStrategy", self.CrossPromoAdStrategy);
        field("crossPromoImageUrl", self.CrossPromoImageUrl);
        field("crossPromoLinkUrl", self.CrossPromoLinkUrl);
        field("ratingUrl", self.RatingUrl);
        field("updateUrl", self.UpdateUrl);
        field("ratingDelayHours", self.RatingDelayHours);
        field("requestNotificationsDelayHours", self.RequestNotifsDelayHours);
        field("minRatingForReview", self.MinRatingForReview);
        field("backendRequestTimeout", self.BackendRequestTimeout);
        field("baseLocalNotifications", self.BaseLocalNotifications);
        // The key is singular although it holds a list.
        field("adsStrategy", self.AdsStrategies);
        field("offers", self.Offers);
        field("minGameVersion", self.MinGameVersion);
        // The spelling is part of the configuration's format, so it has to match the data.
        field("lastestGameVersion", self.LastestGameVersion);
        field("promptUpdatePopup", self.promptUpdatePopup);
    }

    // Has to run before `GetOfferById`, which reads the id of each offer it passes.
    void AfterRead() { std::erase(Offers, nullptr); }
};
