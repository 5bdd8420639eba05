/*
 * Describes, as plain data, when an ad space may show ads. A strategy names a space and lists
 * conditions, each a type with one number, and IsActive evaluates them together. The Fields
 * functions pair members with their keys for a visitor, and EnumNames supplies the texts for the
 * condition types.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/text/EnumNames.h"

struct VelBaseConfigData;

enum class AdsStrategyConditionType {
    SessionTotalCountLowerThan,
    SessionTotalCountHigherThan,
    SessionCountThisDayLowerThan,
    SessionCountThisDayHigherThan,
    InstallDaysLowerThan,
    InstallDaysHigherThan,
    PlayDaysLowerThan,
    PlayDaysHigherThan,
    SessionMinutesLowerThan,
    SessionMinutesHigherThan,
    MinimumIntervalSinceLastAdInSpace,
    MinimumIntervalSinceLastInterstital,
    MinimumIntervalSinceLastRewarded,
    MinimumPlaysSinceLastAdInSpace,
    MinimumPlaysSinceLastInterstital,
    MinimumPlaysSinceLastRewarded,
    PlaysInSessionLowerThan,
    PlaysInSessionHigherThan,
    PlaysLowerThan,
    PlaysHigherThan,
    PlayerValueHigherThan,
    PlayerValueLowerThan,
    RandomPercent,
    Disabled,
};

// Names are matched to the enumerators by position alone, so both lists must keep the same order
// and length. A type inserted in the middle of one needs its name at the same place in the other.
// The unnamed parameter merely selects the overload for this enum.
constexpr auto EnumNames(AdsStrategyConditionType) {
    return std::array{
        "SessionTotalCountLowerThan",
        "SessionTotalCountHigherThan",
        "SessionCountThisDayLowerThan",
        "SessionCountThisDayHigherThan",
        "InstallDaysLowerThan",
        "InstallDaysHigherThan",
        "PlayDaysLowerThan",
        "PlayDaysHigherThan",
        "SessionMinutesLowerThan",
        "SessionMinutesHigherThan",
        "MinimumIntervalSinceLastAdInSpace",
        "MinimumIntervalSinceLastInterstital",
        "MinimumIntervalSinceLastRewarded",
        "MinimumPlaysSinceLastAdInSpace",
        "MinimumPlaysSinceLastInterstital",
        "MinimumPlaysSinceLastRewarded",
        "PlaysInSessionLowerThan",
        "PlaysInSessionHigherThan",
        "PlaysLowerThan",
        "PlaysHigherThan",
        "PlayerValueHigherThan",
        "PlayerValueLowerThan",
        "RandomPercent",
        "Disabled",
    };
}

/// One test of the player's history against a number.
struct AdsStrategyCondition {
    // The default is the first enumerator, SessionTotalCountLowerThan. Together with a value of 0
    // it asks for fewer than 0 sessions, so a condition left at its defaults fails for any count
    // from 0 up.
    AdsStrategyConditionType Type{};
    // The unit depends on the type: sessions, plays, days, minutes, percent or player value.
    float Value = 0;

    static void Fields(auto& self, auto& field) {
        field("type", self.Type);
        field("value", self.Value);
    }
};

/// A rule that lets an ad space show ads while all of its conditions hold.
struct AdsStrategy {
    static constexpr const char* kEverySpace = "*";

    std::string AdSpace = kEverySpace;
    std::vector<AdsStrategyCondition> Conditions;

    bool IsActive(const VelBaseConfigData& config) const;

    static void Fields(auto& self, auto& field) {
        field("adSpace", self.AdSpace);
        field("conditions", self.Conditions);
    }
};
