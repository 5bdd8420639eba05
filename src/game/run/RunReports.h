#pragma once

#include <string>

class LevelSegment;

/// What the run tells the mission and the achievements.
namespace RunReports {

/// Both ignore a count of zero.
void Mission(const std::string& id, int count = 1, const std::string& context = "");
void Signal(const std::string& counter, int count = 1);

/// Unlocks a scenery that the hero has come through.
void SceneryPassed(int scenery);
/// Counts the hazards of a segment that the hero has come through.
void SegmentPassed(const LevelSegment& segment);

}  // namespace RunReports
