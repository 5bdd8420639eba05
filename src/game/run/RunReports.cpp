/*
 * Turns what the hero has passed into mission and achievement counts. SegmentPassed walks a
 * segment's places, counts the hazards by kind, and sends the totals through Mission and Signal,
 * which drop anything not above zero. SceneryPassed updates the saved progress and then reports
 * from it.
 */
#include "game/run/RunReports.h"

#include <algorithm>

#include "game/GameManager.h"
#include "game/track/BGTemplate.h"
#include "game/track/LevelSegment.h"
#include "sdk/VelmoraPlatform.h"

namespace {

/// How many unbroken stretches of places pass the test.
int CountStretches(const LevelSegment& segment, bool (LevelBlock::*test)() const) {
    // Neighbouring places that pass count once: saw, saw, block, saw gives 2.
    int stretches = 0;
    bool inside = false;
    for (const LevelBlock& block : segment.Blocks) {
        if ((block.*test)() && !inside) ++stretches;
        inside = (block.*test)();
    }
    return stretches;
}

// The flag splits the spikes in two: those built in the volcano when `lava` is true, those of the
// other sceneries when it is false, so no place counts towards both missions.
int CountSpikes(const LevelSegment& segment, bool lava) {
    return static_cast<int>(std::ranges::count_if(segment.Blocks, [&](const LevelBlock& block) {
        return block.Is(BlockType::spikes) && (block.BG == Scenery::kVolcano) == lava;
    }));
}

}  // namespace

void RunReports::Mission(const std::string& id, int count, const std::string& context) {
    if (count > 0) GameManager::Instance().UpdateMission(id, count, false, context);
}

void RunReports::Signal(const std::string& counter, int count) {
    if (count > 0) VelmoraPlatform::Instance().ReportAchievementSignal(counter, count, false, false);
}

void RunReports::SceneryPassed(int scenery) {
    GameProgressData& progress = GameManager::Progress();
    progress.AddBG(scenery);
    // Read after AddBG, because the signal carries the total of unlocked sceneries and not an
    // increment of one.
    const auto unlocked = static_cast<int>(progress.UnlockedBGs.size());
    VelmoraPlatform::Instance().ReportAchievementSignal("unlockedBGs", unlocked, true, false);
    Mission("section", 1, "setting_" + std::to_string(scenery));
}

void RunReports::SegmentPassed(const LevelSegment& segment) {
    // Stretches, not places, since a saw's path can run across several neighbouring places.
    const int saws = CountStretches(segment, &LevelBlock::HasSaw);
    Signal("passSaws", saws);
    Mission("over_saws", saws);
    Signal("passMovingPlatform", CountStretches(segment, &LevelBlock::isMoving));
    Mission("over_lava", CountSpikes(segment, true));
    Mission("over_spikes", CountSpikes(segment, false));
    Mission("over_cactus", static_cast<int>(segment.Cactus.size()));
    if (segment.HasFireBall) {
        Signal("passFireballs");
        Mission("over_fireball");
    }
}
