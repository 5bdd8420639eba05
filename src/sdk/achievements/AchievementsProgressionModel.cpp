/*
 * Turns changes of a signal's counter into completed or reset achievements. UpdateAchievement
 * computes the new count, then compares it with the goal of each definition that
 * AchievementsManager holds for that signal. CompletedAchievements remembers the outcome, so an
 * achievement is reported when its state changes and not on each update.
 */
#include "sdk/achievements/AchievementsProgressionModel.h"

#include <algorithm>

#include "engine/core/Saturate.h"
#include "framework/Debug.h"
#include "sdk/achievements/AchievementsManager.h"
#include "sdk/achievements/SocialPlatformsManager.h"

namespace {

constexpr float kCompletePercent = 100;

}  // namespace

void AchievementsProgressionModel::UpdateAchievement(std::string_view counter, int val, bool absolute,
                                                     bool allowLower) {
    AchievementCounter* count = GetAchievementCounter(counter);
    if (!count) count = &AchievementCounters.emplace_back(std::string(counter));
    const int64_t previous = count->Value;
    // With a count of 7 and a val of 3, adding gives 10, an absolute update keeps 7, and an
    // absolute one with allowLower gives 3. The addition saturates, so a huge count cannot wrap
    // round.
    const int64_t value = !absolute    ? SaturatingAdd(previous, val)
                          : allowLower ? val
                                       : std::max<int64_t>(previous, val);
    // In place: this runs at every corner and every coin, where nothing should be allocated.
    count->Value.SetValue(value);

    for (const Achievement& achievement : AchievementsManager::Instance().Achievements) {
        if (achievement.Signal != counter) continue;
        const bool reached = value >= achievement.Goal;
        // Nothing to do while the list already agrees with the count.
        if (reached == IsAchievementCompleted(achievement.Id)) continue;
        if (reached) {
            CompleteAchievement(achievement, true);
        } else if (absolute && allowLower) {
            ResetAchievement(achievement);
        }
    }
}

// Pass false for registerIt when the id is already listed.
// RefreshAchievementsComplitionOnSocialPlatforms depends on it: appending to CompletedAchievements
// would invalidate the loop that walks it.
void AchievementsProgressionModel::CompleteAchievement(const Achievement& achievement, bool registerIt) {
    if (registerIt) CompletedAchievements.push_back(achievement.Id);
    SocialPlatformsManager::Instance().ReportAchievementProgress(achievement.AndroidID, kCompletePercent, nullptr);
    Debug::Log(Format("<color=green>Achievement completed : {0}</color>", achievement.Id));
}

void AchievementsProgressionModel::ResetAchievement(const Achievement& achievement) {
    std::erase(CompletedAchievements, achievement.Id);
    SocialPlatformsManager::Instance().ReportAchievementProgress(achievement.AndroidID, 0, nullptr);
}

void AchievementsProgressionModel::RefreshAchievementsComplitionOnSocialPlatforms() {
    for (const std::string& id : CompletedAchievements) {
        const Achievement* achievement = AchievementsManager::Instance().GetAchievementByID(id);
        // An id without a definition is skipped but stays in the list.
        if (achievement) CompleteAchievement(*achievement, false);
    }
}

void AchievementsProgressionModel::ResetChallenges() {
    StartTime = DateTime::Today();
    CompletedAchievements.clear();
}

bool AchievementsProgressionModel::IsAchievementCompleted(std::string_view id) const {
    return std::ranges::find(CompletedAchievements, id) != CompletedAchievements.end();
}

// The pointer leads into the vector, so adding or removing a counter can invalidate it.
AchievementCounter* AchievementsProgressionModel::GetAchievementCounter(std::string_view id) {
    const auto found = std::ranges::find(AchievementCounters, id, &AchievementCounter::Id);
    return found == AchievementCounters.end() ? nullptr : &*found;
}

int64_t AchievementsProgressionModel::GetValueOfAchievementCounter(std::string_view achivementId) {
    const AchievementCounter* counter = GetAchievementCounter(achivementId);
    return counter ? counter->Value.Value() : 0;
}

// Completed achievements are untouched; only the count goes.
bool AchievementsProgressionModel::RemoveAchievementCounter(std::string_view id) {
    const auto found = std::ranges::find(AchievementCounters, id, &AchievementCounter::Id);
    if (found == AchievementCounters.end()) return false;
    AchievementCounters.erase(found);
    return true;
}
