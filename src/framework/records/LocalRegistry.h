/*
 * Holds the device's own state: account, configuration in force, session counters and ad history.
 * The initializers describe a first start, and `Fields` ties the members to their stored keys. Ad
 * displays are stamped with the registry's current play index, so later checks can measure
 * distance in plays as well as in time.
 */
#pragma once

#include <set>

#include "engine/time/DateTime.h"
#include "framework/records/AccountData.h"
#include "framework/records/GameConfig.h"

/// When an ad space last showed an ad.
struct AddSpaceDisplay {
    std::string Space;
    DateTime LastDisplay;
    // The registry's `LastPlayIdx` at the moment of the display.
    int LastPlayIdx = 0;

    static void Fields(auto& self, auto& field) {
        field("space", self.Space);
        field("lastDisplay", self.LastDisplay);
        field("lastPlayIdx", self.LastPlayIdx);
    }
};

/// What this device remembers apart from the save: the account, the configuration in force and the counters.
struct LocalRegistry {
    // Negative, so that it can't be mistaken for a display during play 0.
    static constexpr int kNeverDisplayedIndex = -100;

    AccountData Account;
    /// Never null in the registry that LocalRegistryManager hands out.
    std::shared_ptr<GameConfig> Config;
    // No value at all is distinct from an empty set.
    std::optional<std::set<int>> NotificationsIdsCache;
    float AdWarmUpRetryTimer = 60;
    std::optional<std::vector<LocalNotificationModel>> GameLocalNotifications;
    // A new registry takes the moment it is constructed; a stored date replaces this when the
    // registry is read.
    DateTime InstallDate = DateTime::Now();
    // Members are initialized in declaration order, so this must stay below `InstallDate`. On a
    // first start both hold the same moment.
    DateTime VersionInstallDate = InstallDate;
    std::string LastPlayedVersion;
    std::string LastRatedVersion;
    DateTime LastGameStart;
    int SessionCountThisDay = 0;
    int SessionCountTotal = 0;
    int PlayDayCount = 0;
    // `SetLastAdDisplay` overwrites the record of a known space, so the list grows only with new
    // names. `CleanupRegistry` removes duplicates that a stored list brings along.
    std::vector<AddSpaceDisplay> AdsLastDisplays;
    DateTime LastInterstitialAd;
    DateTime LastRewardedAd;
    // `SetLastAdDisplay` copies this into the record, so it has to be up to date before that call.
    int LastPlayIdx = 0;
    int LastPlayIdxInSession = 0;
    int LastInterstitialAdIdx = 0;
    int LastRewardedAdIdx = 0;
    float version = -2.5f;

    DateTime GetLastAdDisplayDate(std::string_view adSpace) const;
    int GetLastAdDisplayPlayIndex(std::string_view adSpace) const;
    void SetLastAdDisplay(std::string_view adSpace);
    /// Null when there is none.
    std::shared_ptr<Offer> GetOfferById(std::string_view offerId) const;

    static void Fields(auto& self, auto& field) {
        field("account", self.Account);
        // The configuration is stored along with the rest, so one taken over through
        // `UpdateConfig` and then saved is used again at the next start instead of the packaged
        // one.
        field("config", self.Config);
        field("notifcache", self.NotificationsIdsCache);
        field("adWarmUpRetryTimer", self.AdWarmUpRetryTimer);
        field("localNotifications", self.GameLocalNotifications);
        field("installDate", self.InstallDate);
        field("versionInstallDate", self.VersionInstallDate);
        field("lastPlayedVersion", self.LastPlayedVersion);
        field("lastRatedVersion", self.LastRatedVersion);
        field("lastGameStart", self.LastGameStart);
        field("sessionCountThisDay", self.SessionCountThisDay);
        field("sessionCountTotal", self.SessionCountTotal);
        field("playDayCount", self.PlayDayCount);
        field("adsLastDisplays", self.AdsLastDisplays);
        field("lastInterstitialAd", self.LastInterstitialAd);
        field("lastRewardedAd", self.LastRewardedAd);
        field("lastPlayIdx", self.LastPlayIdx);
        field("lastPlayIdxInSession", self.LastPlayIdxInSession);
        field("lastInterstitialAdIdx", self.LastInterstitialAdIdx);
        field("lastRewardedAdIdx", self.LastRewardedAdIdx);
        field("version", self.version);
    }
};
