/*
 * Decides whether an ad strategy applies at the moment. IsActive tests each condition through
 * Holds, which compares the play history in the local registry, the player value or a random draw
 * with the condition's number. The results are joined with "and", so one failing condition is
 * enough to block the strategy, and an empty list leaves it active.
 */
#include "framework/records/AdsStrategy.h"

#include <cmath>

#include "engine/core/Random.h"
#include "framework/SdkHooks.h"
#include "framework/records/LocalRegistryManager.h"

namespace {

bool Holds(const AdsStrategyCondition& condition, const std::string& space) {
    const LocalRegistry& registry = LocalRegistryManager::GetLocalRegistry();
    // Days, minutes, percentages and the player value are compared with the exact number, while
    // whole counters use the rounded one below. A value of 2.5 thus means 2 sessions but two and a
    // half days.
    const float value = condition.Value;
    // Halves go to the even neighbour.
    const double count = std::nearbyint(value);
    // The result keeps its fraction: 36 hours are 1.5 days, which is higher than 1.
    const auto daysSince = [](DateTime date) { return (DateTime::Now() - date).TotalDays(); };
    const auto minutesSince = [](DateTime date) { return (DateTime::Now() - date).TotalMinutes(); };
    const auto playsSince = [&](double playIndex) { return registry.LastPlayIdx - playIndex; };

    using enum AdsStrategyConditionType;
    // clang-format off
    switch (condition.Type) {
        // Comparisons are strict, so at exactly the given number neither the lower nor the higher
        // variant holds.
        case SessionTotalCountLowerThan:          return registry.SessionCountTotal < count;
        case SessionTotalCountHigherThan:         return registry.SessionCountTotal > count;
        case SessionCountThisDayLowerThan:        return registry.SessionCountThisDay < count;
        case SessionCountThisDayHigherThan:       return registry.SessionCountThisDay > count;
        case InstallDaysLowerThan:                return daysSince(registry.InstallDate) < value;
        case InstallDaysHigherThan:               return daysSince(registry.InstallDate) > value;
        case PlayDaysLowerThan:                   return registry.PlayDayCount < count;
        case PlayDaysHigherThan:                  return registry.PlayDayCount > count;
        case SessionMinutesLowerThan:             return minutesSince(registry.LastGameStart) < value;
        case SessionMinutesHigherThan:            return minutesSince(registry.LastGameStart) > value;
        case MinimumIntervalSinceLastAdInSpace:   return minutesSince(registry.GetLastAdDisplayDate(space)) > value;
        case MinimumIntervalSinceLastInterstital: return minutesSince(registry.LastInterstitialAd) > value;
        case MinimumIntervalSinceLastRewarded:    return minutesSince(registry.LastRewardedAd) > value;
        // Strictly more plays than the number are needed. With a value of 3 and the last ad at
        // play 7, play 10 gives 3 and fails, and play 11 gives 4 and holds.
        case MinimumPlaysSinceLastAdInSpace:      return playsSince(registry.GetLastAdDisplayPlayIndex(space)) > count;
        case MinimumPlaysSinceLastInterstital:    return playsSince(registry.LastInterstitialAdIdx) > count;
        case MinimumPlaysSinceLastRewarded:       return playsSince(registry.LastRewardedAdIdx) > count;
        case PlaysInSessionLowerThan:             return registry.LastPlayIdxInSession < count;
        case PlaysInSessionHigherThan:            return registry.LastPlayIdxInSession > count;
        case PlaysLowerThan:                      return registry.LastPlayIdx < count;
        case PlaysHigherThan:                     return registry.LastPlayIdx > count;
        case PlayerValueHigherThan:               return SdkHooks::Instance().PlayerValue() > value;
        case PlayerValueLowerThan:                return SdkHooks::Instance().PlayerValue() < value;
        // A value of 25 holds in about a quarter of the draws, and a value of 0 in none.
        case RandomPercent:                       return Random::Gameplay().Range(0.0f, 100.0f) < value;
        // One such condition switches its whole strategy off, whatever the others say.
        case Disabled:                            return false;
    }
    // clang-format on
    return true;
}

}  // namespace

bool AdsStrategy::IsActive(const VelBaseConfigData&) const {
    // No early exit: a random condition draws its number every time.
    bool active = true;
    // Draws come from the gameplay generator, so skipping one would shift the random numbers that
    // later gameplay code receives.
    for (const AdsStrategyCondition& condition : Conditions) active &= Holds(condition, AdSpace);
    return active;
}
