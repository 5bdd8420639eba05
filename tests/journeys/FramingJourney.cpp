#include <algorithm>

#include <fmt/format.h>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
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

TEST_F(FramingJourney, TheViewWidensOnlyForARowTooLongForTheScreenAndNeverCreeps) {
    // With rows of four on either side, a row of five fits a 9:16 view, and one of seven fits only a wider one.
    constexpr int kFits = 5, kLong = 7;
    // The run's own size for a zig-zag this narrow.
    constexpr float kRunsOwnSize = 17;
    const struct {
        Shape Screen;
        int RowBlocks;
        bool Widens;
    } rows[] = {
        {{540, 960}, kFits, false}, {{444, 962}, kFits, false}, {{720, 960}, kLong, false},
        {{540, 960}, kLong, true},  {{444, 962}, kLong, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.Screen.Width << 'x' << row.Screen.Height << ", " << row.RowBlocks);
        Options.Width = row.Screen.Width;
        Options.Height = row.Screen.Height;
        StartLateRun();
        TurnOnto(std::vector(row.RowBlocks - 2, BlockType::block));
        Game().SetAutoplay(true);
        const ::Camera& camera = *Run().Camera;
        const float aspect = Screen::Instance().Aspect();
        // How much wider the view is than the screen's own at the same size.
        const auto widened = [&] {
            return camera.HalfExtents(aspect).x / camera.HalfExtents(aspect, ::Camera::kNineBySixteen).x;
        };
        float widest = 1;
        int framesResized = 0, framesWidened = 0;
        // From the row's corner until the hero has turned twice more.
        for (const int last = Run().Hero()._playerCurrentSegment + 2; Run().Hero()._playerCurrentSegment < last;) {
            ASSERT_FALSE(Run().IsOver());
            Game().Wait(Driver::kFrameSeconds);
            framesResized += camera.OrthographicSize != kRunsOwnSize;
            framesWidened += widened() != 1;
            widest = std::max(widest, widened());
        }
        EXPECT_EQ(framesResized, 0);
        if (row.Widens) {
            EXPECT_GT(widest, 1.1f);
        } else {
            EXPECT_EQ(framesWidened, 0) << "widest " << widest;
        }
        // Back on rows that fit, the view is the screen's own again.
        EXPECT_EQ(widened(), 1);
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
