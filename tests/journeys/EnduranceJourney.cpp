#include <GLES3/gl3.h>
#include <fmt/core.h>
#include <malloc.h>

#include "engine/core/Clock.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "game/GameManager.h"
#include "journeys/Course.h"
#include "sdk/save/VelmoraGameSaveContainer.h"
#include "support/Soak.h"

namespace {

constexpr double kMegabyte = 1024 * 1024;

/// What must not pile up. The heap reads as empty under the sanitizers, which look for leaks themselves.
struct Census {
    int Nodes = 0;
    int Textures = 0;
    int Tweens = static_cast<int>(Tweens::Count());
    double HeapMegabytes = static_cast<double>(mallinfo2().uordblks + mallinfo2().hblkhd) / kMegabyte;

    explicit Census(const char* moment) {
        Scene::Root().Walk([&](const Node&) { ++Nodes; });
        for (GLuint name = 1; name < 4096; ++name) Textures += glIsTexture(name);
        fmt::print("{}: {} nodes, {} tweens, {} textures, {:.2f} MB\n", moment, Nodes, Tweens, Textures, HeapMegabytes);
    }
};

class EnduranceSoak : public Course {
protected:
    /// Plays on to that segment with a picture now and then, and returns what a frame of it cost, in microseconds.
    double PlayTo(int segment) {
        double seconds = 0;
        long frames = 0;
        for (; Run().Hero()._playerCurrentSegment < segment; ++frames) {
            if (Run().IsOver())
                throw std::runtime_error(
                    fmt::format("the hero died on segment {}", Run().Hero()._playerCurrentSegment));
            if (frames % 600 == 0) Game().Screenshot();
            _autoplay.Play();
            const SystemClock stopwatch;
            Game().RunFrame();
            seconds += stopwatch.Seconds();
        }
        return seconds * 1e6 / static_cast<double>(frames);
    }

    void VisitEveryScreen() {
        const auto look = [&](const char* button) {
            Click(button);
            Game().Wait(0.7);
            Game().Screenshot();
        };
        GameManager::Instance().AutoReplayTutoPopupCounter = 0;
        for (const char* button : {"Options", "Credits", "Close", "Coins", "Pack0", "OnClose", "Close", "Characters",
                                   "Gacha", "OK", "Play", "Decline", "Home"}) {
            look(button);
        }
    }

    // Pools grow to their limits, and every picture stays loaded once it has been seen, so there is some slack.
    static void ExpectFlat(const Census& before, const Census& after) {
        EXPECT_LT(after.Nodes, before.Nodes * 1.15);
        EXPECT_LT(after.Tweens, before.Tweens + 20);
        EXPECT_LT(after.Textures, before.Textures + Soak::Count(60, 10));
        // A short warm-up has not seen every model yet, and the software renderer keeps them on the heap.
        constexpr double kMegabytesPerModel = 1.0 / 32;
        const double loaded = Soak::IsOn() ? 0 : kMegabytesPerModel * (after.Textures - before.Textures);
        EXPECT_LT(after.HeapMegabytes, before.HeapMegabytes + loaded + 2);
    }

private:
    Autoplay _autoplay;
};

TEST_F(EnduranceSoak, OneLongRunStaysFlatAndSteady) {
    const int warmUp = Soak::Count(40, 400), end = Soak::Count(120, 2000);
    LaunchAsRegular();
    Click("Play");
    AwaitScreen("GameScreen");
    const double earlyCost = PlayTo(warmUp);
    const Census before("warmed up");
    PlayTo(end - warmUp);
    const double lateCost = PlayTo(end);
    ExpectFlat(before, Census("at the end"));
    fmt::print("A frame's update took {:.1f} us at first and {:.1f} us at last\n", earlyCost, lateCost);

    // A point of the track moves across the screen by the same amount from one frame to the next, to a fraction of a
    // pixel.
    const Vec3 mark = Run().MainCharacter->WorldPosition();
    std::vector<float> heights;
    for (int frame = 0; frame < 3; ++frame) {
        Game().RunFrame();
        heights.push_back(Run().Camera->WorldToViewport(mark).y * static_cast<float>(Options.Height));
    }
    EXPECT_NEAR(heights[2] - heights[1], heights[1] - heights[0], 0.5);
}

TEST_F(EnduranceSoak, ManyRunsWithVisitsToEveryScreenStayFlat) {
    LaunchAsRegular([](VelmoraGameSaveContainer& save) {
        save.CurrencyAmount = 1'000'000;
        save.GameSave->UnlockedBGs = {0, 1, 2, 3};
    });
    const int warmUp = Soak::Count(1, 50), runs = Soak::Count(3, 200);
    for (int run = 0; run < warmUp; ++run) VisitEveryScreen();
    const Census before("warmed up");
    for (int run = warmUp; run < runs; ++run) VisitEveryScreen();
    ExpectFlat(before, Census("at the end"));
}

}  // namespace
