/*
 * Reads the achievement list from the packaged "Achievements" text and answers id lookups. The
 * public load keeps the callback and reads in the background; FinishLoad then parses what arrived
 * and reports, whatever the outcome.
 */
#include "sdk/achievements/AchievementsManager.h"

#include <algorithm>

#include "engine/core/Resources.h"
#include "engine/text/Format.h"
#include "framework/Debug.h"
#include "framework/utils/VelmoraUtils.h"

void AchievementsManager::LoadAchievementsDefinition(CallbackInvoker::EventCallback loadingCallback) {
    _loadingComplete = std::move(loadingCallback);
    Resources::ReadTextInBackground("Achievements",
                                    [self = Handle(this)](const auto& text) { self->FinishLoad(text); });
}

void AchievementsManager::FinishLoad(const std::optional<std::string>& achievementsData) {
    if (achievementsData) {
        LoadAchievementsDefinition(*achievementsData);
    } else {
        Debug::LogWarning("Achievements file not found");
    }
    Debug::Log(_loadingComplete ? "calling load complete for achievement manager"
                                : "callback is null on achievement manager");
    // Outside the branches on purpose: start-up counts this report, and would never complete if a
    // missing file kept it back.
    CallOnce(_loadingComplete, std::any());
}

void AchievementsManager::LoadAchievementsDefinition(const std::string& achievementsData) {
    // Cleared first, so empty or unreadable text leaves an empty list and not the previous one.
    Achievements.clear();
    if (achievementsData.empty()) return Debug::LogWarning("Achievements definition not found");
    try {
        Achievements = VelmoraUtils::FromJson<std::vector<Achievement>>(achievementsData);
    } catch (const JsonError& error) {
        Debug::LogError(Format("Cannot read the achievements: {0}", error.what()));
    }
}

// Scans in list order, so the first of two equal ids wins. The pointer leads into the vector and
// is invalid after the next load.
const Achievement* AchievementsManager::GetAchievementByID(std::string_view id) const {
    const auto found = std::ranges::find(Achievements, id, &Achievement::Id);
    return found == Achievements.end() ? nullptr : &*found;
}
