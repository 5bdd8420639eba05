#pragma once

#include "game/run/GamePlayScript.h"
#include "journeys/Journey.h"

/// The real run on a track of the test's own making.
class Course : public Journey {
protected:
    static GamePlayScript& Run();

    /// Launches and starts a run that is old enough for every hazard, with no place made easier.
    void StartLateRun();
    /// Replaces the track by two plain segments, `row` and a few more, in that scenery. Saws and platforms get
    /// `headStartFrames`; then the hero sets out from the first corner, with the boulder as near as after a continue.
    LevelSegment& Lay(std::unique_ptr<LevelSegment> row, int scenery = 0, int headStartFrames = 0);
    /// Lays a corner and a plain block followed by `blocks`, and plays until the hero has turned onto that row.
    LevelSegment& TurnOnto(std::vector<BlockType> blocks, int scenery = 0, bool fireBall = false, bool cacti = false);
};
