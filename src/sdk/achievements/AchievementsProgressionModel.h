#pragma once

#include <vector>

#include "engine/time/DateTime.h"
#include "framework/SecureValue.h"

struct Achievement;

/// The count of one signal.
struct AchievementCounter {
    std::string Id;
    SecureValue<int64_t> Value;

    static void Fields(auto& self, auto& field) {
        field("id", self.Id);
        field("value", self.Value);
    }
};

/// The player's counters and completed achievements. It is part of the save, and never writes that itself.
struct AchievementsProgressionModel {
    std::vector<std::string> CompletedAchievements;
    DateTime StartTime;
    std::vector<AchievementCounter> AchievementCounters;

    /// Adds `val` to the counter. An `absolute` value replaces it, but only a higher one unless `allowLower`.
    void UpdateAchievement(std::string_view counter, int val, bool absolute, bool allowLower);
    void CompleteAchievement(const Achievement& achievement, bool registerIt);
    void ResetAchievement(const Achievement& achievement);
    void RefreshAchievementsComplitionOnSocialPlatforms();
    /// The counters stay.
    void ResetChallenges();

    bool IsAchievementCompleted(std::string_view id) const;
    bool IsInAchievementCounters(std::string_view id) { return GetAchievementCounter(id) != nullptr; }
    /// Null when there is none.
    AchievementCounter* GetAchievementCounter(std::string_view id);
    int64_t GetValueOfAchievementCounter(std::string_view achivementId);
    bool RemoveAchievementCounter(std::string_view id);

    static void Fields(auto& self, auto& field) {
        field("completedAchievements", self.CompletedAchievements);
        field("startTime", self.StartTime);
        field("achievementCounters", self.AchievementCounters);
    }
};
