/*
 * Draws, counts and describes the player's mission, one at a time, kept in GameProgressData.
 * StartNewMission narrows a table to what the player can reach, draws one row by weight and writes
 * its id, objective, start time and context. UpdateMission then moves the counter, and
 * IsMissionClaimable compares it with the objective. A new mission sets the counter back to 0.
 */
#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Saturate.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/records/LocalRegistryManager.h"
#include "game/GameManager.h"
#include "game/track/BGTemplate.h"

namespace {

struct MissionDefinition {
    std::string_view id;
    int objective;
    int odds;
    /// Within the player's reach.
    bool isOpen = true;
};

// Twelve rows have no condition, so the list is never empty; DrawMission and the redraw in
// StartNewMission rely on that.
std::vector<MissionDefinition> OpenMissions(const GameProgressData& progress) {
    const auto knows = [&](int scenery) { return std::ranges::count(progress.UnlockedBGs, scenery) > 0; };
    // clang-format off
    std::vector<MissionDefinition> missions{
        {"over_saws",     20, 10},
        {"over_spikes",   40, 10},
        {"over_fireball", 20, 10},
        {"coins",         30, 10},
        {"coins_char",    50, 40},
        {"catchfire",     10, 10},
        {"longjump",      50, 10},
        {"turnsfire",     60, 10},
        {"die_squashed",   5,  5},
        {"die_saw",        5,  5},
        {"die_fireball",   5,  5},
        {"quicksand",     40, 10},
        {"section",        5, 40, !progress.UnlockedBGs.empty() && progress.OwnedCharacters.size() >= 2},
        {"ice",           20, 10, knows(Scenery::kIce)},
        {"over_lava",     30, 10, knows(Scenery::kVolcano)},
        {"over_cactus",   20, 10, knows(Scenery::kDesert)},
        {"die_cactus",     5,  5, knows(Scenery::kDesert)},
    };
    // clang-format on
    std::erase_if(missions, [](const MissionDefinition& mission) { return !mission.isOpen; });
    return missions;
}

// Takes the odds off a random number until nothing is left. With odds of 10, 10 and 10, a draw of
// 15 leaves 5 after the first and -5 after the second, so the second is chosen.
const MissionDefinition& DrawMission(const std::vector<MissionDefinition>& missions) {
    int total = 0;
    for (const MissionDefinition& mission : missions) total += mission.odds;
    int rest = Random::Gameplay().Range(0, total);
    for (const MissionDefinition& mission : missions) {
        rest -= mission.odds;
        if (rest <= 0) return mission;
    }
    return missions.back();
}

std::string DrawContext(std::string_view id, const GameProgressData& progress) {
    // Pick has something to choose from, since this mission is open only with an unlocked scenery.
    if (id == "section") return Format("setting_{0}", Random::Gameplay().Pick(progress.UnlockedBGs));
    if (id != "coins_char") return "";
    const std::vector owned(progress.OwnedCharacters.begin(), progress.OwnedCharacters.end());
    return Random::Gameplay().Pick(owned);
}

}  // namespace

void GameManager::StartNewMission() {
    GameProgressData& progress = Progress();
    const auto missions = OpenMissions(progress);
    // Points into the local list, which must outlive it. The loop draws again until the id differs
    // from the last mission's, so the same one never comes twice in a row.
    const MissionDefinition* mission = &DrawMission(missions);
    while (mission->id == progress.MissionId) mission = &DrawMission(missions);

    progress.MissionId = mission->id;
    progress.MissionObjective = mission->objective;
    progress.MissionCounter = 0;
    progress.MissionStart = DateTime::Now();
    progress.MissionContext = DrawContext(mission->id, progress);
}

void GameManager::UpdateMission(std::string_view id, int value, bool absolute, std::string_view context) {
    GameProgressData& progress = Progress();
    if (progress.MissionId != id || (!context.empty() && progress.MissionContext != context)) return;
    // An absolute value replaces the counter even when it is lower. Otherwise the value is added
    // and may pass the objective: 28 plus 5 gives 33 of 30.
    progress.MissionCounter = absolute ? value : SaturatingAdd(progress.MissionCounter.Value(), value);
}

std::string GameManager::MissionCaption() {
    const GameProgressData& progress = Progress();
    return LocalizationManager::Instance().Format("spotoffer_mission_" + progress.MissionId.value_or(""),
                                                  {progress.MissionObjective.ToString(), progress.MissionContext});
}

DateTime GameManager::MissionEnd() {
    return Progress().MissionStart.AddHours(LocalRegistryManager::Config().MissionDurationHours);
}

bool GameManager::IsMissionClaimable() {
    const GameProgressData& progress = Progress();
    // The clock plays no part here: NextSpotOffer replaces an expired mission, even a claimable
    // one.
    return !progress.MissionId.value_or("").empty() &&
           progress.MissionCounter.Value() >= progress.MissionObjective.Value();
}
