/*
 * Holds the player's preferences with the values that apply until they are changed, and maps them
 * to their stored keys.
 */
#pragma once

#include "engine/text/EnumNames.h"
#include "engine/time/DateTime.h"

enum class RequestNotificationsStatus { NeverAsked, AnsweredNo, AnsweredYes };

// The names stand in the order of the enumerators, so a new status needs its name at the same
// position.
constexpr auto EnumNames(RequestNotificationsStatus) { return std::array{"NeverAsked", "AnsweredNo", "AnsweredYes"}; }

/// The player's own switches.
struct SettingModel {
    bool SfxActive = true;
    bool MusicActive = true;
    /// Nothing until the player chooses a language.
    std::optional<std::string> Locale;
    DateTime LastTimeAskedForNotifs;
    RequestNotificationsStatus RequestStatus = RequestNotificationsStatus::NeverAsked;

    static void Fields(auto& self, auto& field) {
        field("sfxActive", self.SfxActive);
        field("musicActive", self.MusicActive);
        field("locale", self.Locale);
        field("lastTimeAskedForNotifs", self.LastTimeAskedForNotifs);
        field("requestStatus", self.RequestStatus);
    }
};
