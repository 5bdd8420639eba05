#pragma once

#include <optional>

#include "framework/CallbackInvoker.h"
#include "sdk/achievements/Achievement.h"

/// Holds the packaged list of achievements.
class AchievementsManager final : public Component {
public:
    static AchievementsManager& Instance() { return *InstanceSlot<AchievementsManager>(); }

    std::vector<Achievement> Achievements;

    /// Loads in the background, and calls back even when the list is missing or unreadable.
    void LoadAchievementsDefinition(CallbackInvoker::EventCallback loadingCallback);
    void LoadAchievementsDefinition(const std::string& achievementsData);
    /// Null when there is none.
    const Achievement* GetAchievementByID(std::string_view id) const;

private:
    void OnCreate() override { InstanceSlot<AchievementsManager>() = this; }
    void FinishLoad(const std::optional<std::string>& achievementsData);

    CallbackInvoker::EventCallback _loadingComplete;
};
