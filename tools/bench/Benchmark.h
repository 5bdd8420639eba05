#pragma once

#include <optional>

#include "app/Application.h"
#include "bench/Report.h"
#include "drive/autoplay/Autoplay.h"

/// Plays a seeded run in a real window, as fast as it goes, and times a stretch of it in each scenery.
class Benchmark {
public:
    /// Launches the game and shows its first frame.
    Benchmark(const std::string& dataFolder, uint64_t seed);

    /// Throws when the hero dies before all are timed.
    std::vector<FrameCost> TimeEveryScenery();

private:
    void StartRun();
    FrameCost RunFrame(bool draws);

    Application _game;
    Autoplay _autoplay;
};
