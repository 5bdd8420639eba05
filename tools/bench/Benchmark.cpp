/*
 * Launches the game with a hand-driven clock, lets the autoplay steer and collects the cost of
 * each timed frame. RunFrame does the work for the launch, the warm-up, the timed stretches and
 * the way between them. The constructor must come first, since it launches the game on which all
 * else acts.
 */
#include "bench/Benchmark.h"

#include <set>

#include <GLES3/gl3.h>

#include "bench/Allocations.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/host/DesktopHost.h"
#include "engine/host/DesktopWindow.h"
#include "engine/net/WebClient.h"
#include "engine/render/Renderer.h"
#include "game/GameManager.h"
#include "game/GameViewScript.h"
#include "game/run/GamePlayScript.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 60;
constexpr int kMenuFrames = 120;
constexpr int kStretchFrames = 300;
/// A stretch begins this many segments into its scenery, when the one before is out of view.
constexpr int kSettledSegments = 5;
constexpr int kSegmentsPerScenery = 25;
/// The first stretch begins here, so that the light fades and the hero enters the next scenery while it is timed.
constexpr int kBeforeFirstChange = 22;

class QuietLog final : public LogSink {
    // Lets errors through and drops the rest, so ordinary messages cost no printing in timed
    // frames.
    void Write(LogLevel level, std::string_view text) override {
        if (level >= LogLevel::Error) Logger::Print(level, text);
    }
};

Launch LaunchIn(const std::string& dataFolder, uint64_t seed) {
    // The seed is captured by value, because the callback outlives this function's arguments.
    const auto prepare = [seed] {
        Services::Install(std::make_unique<DesktopWindow>("Pimlo benchmark"));
        AudioSystem::Instance().OpenSpeakers();
        WebClient::Instance().SetLoopbackOnly(true);
        Random::Seed(seed);
    };
    return {.Host = std::make_unique<DesktopHost>(dataFolder),
            .Clock = std::make_unique<ManualClock>(),
            .Log = std::make_unique<QuietLog>(),
            .Prepare = prepare};
}

GamePlayScript& Run() { return *GameManager::Instance().GameView->GamePlay; }

}  // namespace

Benchmark::Benchmark(const std::string& dataFolder, uint64_t seed) : _game(LaunchIn(dataFolder, seed)) {
    RunFrame(true);
}

void Benchmark::StartRun() {
    // Two seconds of game time before the start and two after it; their costs are thrown away.
    for (int frame = 0; frame < kMenuFrames; ++frame) RunFrame(true);
    GameManager::Instance().EndTutorial();
    Run().ForceRebuild = true;
    GameManager::Instance().StartaNewGame();
    for (int frame = 0; frame < kMenuFrames; ++frame) RunFrame(true);
}

std::vector<FrameCost> Benchmark::TimeEveryScenery() {
    StartRun();
    std::vector<FrameCost> frames;
    std::set<int> timed;
    while (timed.size() < Run().BGTemplates.size()) {
        if (Run().IsOver()) throw std::runtime_error("the hero died; try another seed");
        const int segment = Run().Hero()._playerCurrentSegment;
        const int scenery = Run().LevelSegments.at(Run().HeroSegmentIndex())->Blocks.front().BG;
        // After the first stretch at segment 22, the others are due at 30, 55, 80 and so on.
        const bool isDue =
            timed.empty() ? segment == kBeforeFirstChange : segment % kSegmentsPerScenery == kSettledSegments;
        // The scenery is marked as timed only when a stretch is due. Marking it also stops a
        // second stretch while the hero is still on that segment.
        if (isDue && timed.insert(scenery).second) {
            for (int frame = 0; frame < kStretchFrames; ++frame) frames.push_back(RunFrame(true));
        }
        // Between stretches nothing is drawn, which gets the hero to the next one sooner.
        RunFrame(false);
    }
    return frames;
}

FrameCost Benchmark::RunFrame(bool draws) {
    auto& window = Services::Get<DesktopWindow>();
    // The game moves on by 1/60 s per frame, however long the frame really takes. Clock and
    // autoplay run before the stopwatch starts, so neither counts towards the costs.
    static_cast<ManualClock&>(Services::Get<Clock>()).Advance(kFrameSeconds);
    if (Time::Frame() > 0) _autoplay.Play();

    const SystemClock stopwatch;
    const long allocationsBefore = AllocationCount();
    _game.Update();
    const double updateSeconds = stopwatch.Seconds();
    if (draws) {
        window.Present();
        // Waits until the graphics commands are done; without it their work could fall into a
        // later frame's time.
        glFinish();
    }
    _game.EndFrame();

    const DrawStats& drawn = Renderer::Instance().Stats();
    return {stopwatch.Seconds() * 1000, updateSeconds * 1000, drawn.DrawCalls, drawn.Triangles,
            AllocationCount() - allocationsBefore};
}
