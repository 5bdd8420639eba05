#pragma once

#include "framework/records/GameProgressData.h"
#include "sdk/achievements/AchievementsProgressionModel.h"

/// The saved game: the SDK's fields around the game's own progress.
struct VelmoraGameSaveContainer {
    /// The version of the save, as the backend counts it.
    SecureValue<int64_t> Stamp;
    /// The stamp of the last coupon applied.
    SecureValue<int64_t> RDCStamp = -1;
    bool AllowedToDebug = false;
    SecureValue<int64_t> HighScore;
    SecureValue<int64_t> CurrencyAmount;
    /// Dollars spent.
    float PlayerValue = 0;
    /// Never null in the container that VelmoraSaveManager hands out.
    std::shared_ptr<GameProgressData> GameSave;
    AchievementsProgressionModel AchievementsProgression;
    std::optional<std::string> LastRatedVersion;
    std::optional<std::string> NotifId;
    bool EnabledNotifications = true;
    std::optional<std::string> LanguageCode;
    /// Hours ahead of UTC.
    float TimeZone = 0;
    /// The numbers of the paid orders whose credit this save holds, so that a save tells by itself which of the order
    /// book's credits reached it. Added last, so that older versions read past it. Nothing in a save that an older
    /// version wrote, or that was salvaged without it: such a save can't tell which credits it lacks.
    std::optional<std::vector<std::string>> CreditedOrders;

    /// False when playing on from it would wipe the progress, the coins or the best score.
    bool IsWhole() const { return GameSave && !CurrencyAmount.IsNull() && !HighScore.IsNull(); }

    static void Fields(auto& self, auto& field) {
        field("stamp", self.Stamp);
        field("rdcStamp", self.RDCStamp);
        field("atd", self.AllowedToDebug);
        field("highScore", self.HighScore);
        field("currencyAmount", self.CurrencyAmount);
        field("playerValue", self.PlayerValue);
        field("gameSave", self.GameSave);
        field("achievements", self.AchievementsProgression);
        field("lastRatedVersion", self.LastRatedVersion);
        field("notifId", self.NotifId);
        field("enabledNotifications", self.EnabledNotifications);
        field("languageCode", self.LanguageCode);
        field("timeZone", self.TimeZone);
        field("creditedOrders", self.CreditedOrders);
    }
};
