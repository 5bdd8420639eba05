#include <algorithm>

#include <fmt/format.h>

#include "engine/render/Camera.h"
#include "journeys/Course.h"
#include "support/Soak.h"

namespace {

/// How near a side of the screen the hero and the corner ahead may come, as a share of its width.
constexpr float kMargin = 0.12f;
/// The camera eases out of the menu's view first.
constexpr double kSettleSeconds = 1.5;
/// The middle of the hero, which is what the eye follows.
constexpr float kHeroMiddle = 1.2f;

struct Shape {
    int Width, Height;
};

class FramingJourney : public Course {
protected:
    struct Closest {
        float Margin = 1;
        std::string Where;

        void Take(float across, std::string_view what, int segment) {
            if (const float margin = std::min(across, 1 - across); margin < Margin) {
                Margin = margin;
                Where = fmt::format("{} in segment {}", what, segment);
            }
        }
    };

    /// Plays a seeded run by autoplay and finds how near a side the hero and the corner that it runs to came.
    Closest PlayAndWatch(Shape shape, uint64_t seed, double seconds) {
        Options.Width = shape.Width;
        Options.Height = shape.Height;
        Options.Seed = seed;
        LaunchAsRegular();
        Click("Play");
        AwaitScreen("GameScreen");
        Game().SetAutoplay(true);
        Game().Wait(kSettleSeconds);

        Closest closest;
        for (int frame = 0; frame < seconds / Driver::kFrameSeconds && !Run().IsOver(); ++frame) {
            Game().Wait(Driver::kFrameSeconds);
            const HeroState& hero = Run().Hero();
            const int index = Run().HeroSegmentIndex();
            if (hero._playerIsDead || Run().IsOver() || !Run().IsSegmentInBound(index)) continue;
            // On a corner's tile the hero belongs to the segment ahead before it has turned onto it.
            const int next = index + (hero._playerGoingRight == Run().LevelSegments[index]->GoingRight ? 1 : 0);
            if (!Run().IsSegmentInBound(next)) continue;
            const Node& corner = *Run().LevelSegments[next]->Blocks.front().AssociatedBlock;
            const ::Camera& camera = *Run().Camera;
            const Vec3 middle = Run().MainCharacter->WorldPosition() + kAxisY * kHeroMiddle;
            closest.Take(camera.WorldToViewport(middle).x, "the hero", hero._playerCurrentSegment);
            closest.Take(camera.WorldToViewport(corner.WorldPosition() + kAxisY * kBlockHeight).x, "the corner",
                         hero._playerCurrentSegment);
        }
        EXPECT_FALSE(Run().IsOver()) << "seed " << seed;
        return closest;
    }

    static bool ShowsTheRunsOwnView() {
        return Run().Camera->NarrowestAspect == ::Camera::kNineBySixteen &&
               Run().CameraLook->Parent()->LocalPosition() == Vec3(0);
    }
};

class FramingSoak : public FramingJourney {};

TEST_F(FramingSoak, TheHeroAndTheCornerAheadStayClearOfTheSidesOfAPhone) {
    const double seconds = Soak::Count(20, 120);
    const uint64_t first = Soak::IsOn() ? Soak::Seed() : 1;
    for (const Shape shape : {Shape{540, 960}, Shape{444, 962}}) {
        for (uint64_t seed = first; seed < first + 8; ++seed) {
            const Closest closest = PlayAndWatch(shape, seed, seconds);
            EXPECT_GE(closest.Margin, kMargin)
                << shape.Width << 'x' << shape.Height << ", seed " << seed << ": " << closest.Where;
        }
    }
}

TEST_F(FramingJourney, TheHomeScreensViewIsLeftAsTheRunSetsIt) {
    LaunchAsRegular();
    EXPECT_TRUE(ShowsTheRunsOwnView());
    Click("Play");
    Game().SetAutoplay(true);
    Game().Wait(10);
    EXPECT_FALSE(ShowsTheRunsOwnView());
    Game().SetAutoplay(false);
    Click("Pause");
    Click("Stop");
    AwaitScreen("ScoreCardScreen");
    Click("Home");
    AwaitScreen("HomeScreen");
    EXPECT_TRUE(ShowsTheRunsOwnView());
}

}  // namespace
