#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/GameManager.h"
#include "game/GameViewScript.h"
#include "game/run/GamePlayScript.h"
#include "game/run/TutorialHandler.h"
#include "journeys/Journey.h"

namespace {

constexpr Vec2 kLow{0.5f, 0.9f};
constexpr Vec2 kJustTooHigh{0.5f, 0.73f};

class FirstLaunch : public Journey {
protected:
    void StartTutorial() {
        Launch();
        EXPECT_EQ(State().Screen, "LoadingScreen");
        const std::string subtitle = State().FindText("Subtitle")->Value;
        AwaitScreen("HomeScreen");
        EXPECT_EQ(State().FindText("Subtitle")->Value, subtitle);
        Inspect("home");
        Game().Tap({0.5f, 0.5f});
        AwaitScreen("GameScreen");
    }

    void AwaitText(std::string_view text) {
        ASSERT_TRUE(WaitUntil([&](const DriverState& state) { return state.ShowsText(text); })) << text;
    }

    void AwaitSlowMotion() {
        for (int frame = 0; Time::Scale() > 0.5f; ++frame) {
            ASSERT_LT(frame, 600);
            Game().RunFrame();
        }
    }

    /// In pixels from the bottom left: the hero's feet, middle and head, the boulder, and the first unsafe place
    /// ahead of the hero with its spikes (or else the corner that it runs to), and the same after that corner.
    static std::vector<Vec2> WhatMustShow() {
        const GamePlayScript& run = *GameManager::Instance().GameView->GamePlay;
        const Mat4 toWorld = run.Owner().LocalToWorld();
        const auto seen = [&](Vec3 local) {
            return Vec2(run.Cam->WorldToViewport(Vec3(toWorld * Vec4(local, 1)))) * Screen::Instance().Size();
        };
        const Vec3 hero = run.MainCharacter->LocalPosition();
        std::vector<Vec2> points{seen(hero), seen(hero + kAxisY * 1.5f), seen(hero + kAxisY * 3.f)};
        if (run.BoulderTransform->IsActive()) {
            points.push_back(Vec2(run.Cam->WorldToViewport(run.BoulderTransform->WorldPosition())) *
                             Screen::Instance().Size());
        }
        const auto danger = [&](const LevelSegment& row, int place) {
            while (place < row.Length() && row.IsSafelyWalkable(place, false)) ++place;
            for (const Vec3 offset : {Vec3(0), Vec3(0, 1, 0), Vec3(1, 0, 1), Vec3(-1, 0, -1)}) {
                points.push_back(seen(row.PlacePosition(place) + offset));
            }
        };
        const int index = run.HeroSegmentIndex();
        const LevelSegment& row = *run.LevelSegments.at(index);
        danger(row, static_cast<int>(glm::dot(hero - row.StartPosition, Forward(row.GoingRight)) / kBlockLength) + 1);
        // And the first that the hero meets after the turn.
        danger(*run.LevelSegments.at(index + 1), 1);
        return points;
    }

    /// No box, hand, label or shade of the tutorial lies over what the player must see.
    void ExpectInSight(std::string_view moment) {
        Node& panel = GameManager::Instance().GameView->TutorialHandler->Owner();
        const std::vector<Vec2> points = WhatMustShow();
        const float limit = GamePlayScript::kTutorialTapLimit * Screen::Instance().Size().y;
        int drawn = 0;
        float edge = 0;
        panel.Walk([&](Node& node) {
            const Graphic* graphic = node.Get<Graphic>();
            if (!node.IsActive() || !graphic || graphic->Color.a == 0) return;
            const RectTransform& rect = RectTransform::Of(node);
            const Mat4 toScreen = rect.LocalToScreen();
            const Vec2 low(toScreen * Vec4(rect.LocalRect().Min, 0, 1)),
                high(toScreen * Vec4(rect.LocalRect().Max, 0, 1));
            const Rect onScreen{glm::min(low, high), glm::max(low, high)};
            if (onScreen.IsEmpty()) return;
            ++drawn;
            // The line along the top of the tap zone, which is drawn over everything.
            if (node.Name == "Edge") {
                EXPECT_NEAR(onScreen.Max.y, limit, 1) << moment;
                edge += onScreen.Width();
                return;
            }
            for (size_t i = 0; i < points.size(); ++i) {
                EXPECT_FALSE(onScreen.Contains(points[i])) << moment << ": " << node.Name << " covers point " << i
                                                           << " at " << points[i].x << ", " << points[i].y;
            }
        });
        EXPECT_GT(drawn, 3) << moment;
        // Taps still plainly count only down there, below a line that nothing breaks.
        EXPECT_NEAR(edge, Screen::Instance().Size().x, 1) << moment;
        EXPECT_TRUE(State().ShowsText("Tap down here")) << moment;
    }

    /// Does what the screen says, and nothing else, up to the part that the player runs alone.
    void FollowLessons(const std::function<void()>& tap) {
        const auto atStop = [&](std::string_view prompt) {
            AwaitText(prompt);
            Game().Wait(0.5);
            Inspect(prompt);
            ExpectInSight(prompt);
            tap();
        };
        const auto inSlowZones = [&](int count) {
            for (int zone = 0; zone < count; ++zone) {
                AwaitSlowMotion();
                ExpectInSight("slow-down zone");
                tap();
                Game().RunFrame();
            }
        };
        atStop("Tap to turn");
        inSlowZones(1);
        atStop("Tap to jump");
        inSlowZones(3);
        atStop("Tap twice to jump further");
        atStop("Tap twice to jump further");
        inSlowZones(4);
        EXPECT_EQ(State().Run.Score, 6);
    }
};

TEST_F(FirstLaunch, LeadsThroughTheTutorialAndTheFirstGiftAndIsRemembered) {
    StartTutorial();
    EXPECT_FALSE(State().FindButton("Pause"));
    FollowLessons([&] { Game().Tap(kLow); });
    Game().SetAutoplay(true);
    ASSERT_TRUE(WaitUntil([](const DriverState& state) { return !state.Run.Tutorial; }, 20));
    EXPECT_TRUE(State().ShowsText("Well done. Now run!"));
    EXPECT_TRUE(State().FindButton("Pause"));
    // Gone, with the tap zone, once the hero runs on past the segment where the tutorial ended.
    const int end = State().Run.Segment;
    ASSERT_TRUE(WaitUntil([&](const DriverState& state) { return state.Run.Segment > end; }));
    EXPECT_FALSE(State().ShowsText("Well done. Now run!") || State().ShowsText("Tap down here"));

    Game().SetAutoplay(false);
    Click("Decline");
    AwaitScreen("ScoreCardScreen");
    const DriverState card = State();
    EXPECT_TRUE(card.ShowsText("New best!") && card.ShowsText("Free gift"));
    EXPECT_FALSE(card.FindButton("Offer1") || card.FindButton("Home"));
    Game().Back();
    Game().Wait(1);
    EXPECT_EQ(State().Screen, "ScoreCardScreen");
    Inspect("first-score-card");

    Click("Offer0");
    AwaitPanel("RewardPopup");
    const int64_t coins = State().Coins;
    EXPECT_GE(coins, card.Coins + 10);
    Click("OK");
    Click("Home");
    AwaitScreen("HomeScreen");

    Launch();
    AwaitScreen("HomeScreen");
    EXPECT_EQ(State().Coins, coins);
    Click("Play");
    Click("Decline");
    AwaitScreen("ScoreCardScreen");
    EXPECT_TRUE(State().ShowsText("Best " + std::to_string(card.Run.Score)));
}

TEST_F(FirstLaunch, TheSpaceBarPlaysTheTutorialWhereverTheMouseRests) {
    StartTutorial();
    Game().Move({0.5f, 0.1f});
    FollowLessons([&] { Game().Press(Key::Other); });
}

TEST_F(FirstLaunch, AStopHoldsUntilALowTapAndADeathRepeatsTheLesson) {
    StartTutorial();
    AwaitText("Tap to turn");
    Game().Tap(kJustTooHigh);
    Game().Back();
    Game().SetInBackground(true);
    Game().SetInBackground(false);
    Game().Wait(5);
    EXPECT_TRUE(State().ShowsText("Tap to turn"));
    EXPECT_TRUE(State().Panels.empty());

    // Missing the next corner leads back to the start.
    Game().Tap(kLow);
    AwaitText("Try again!");
    EXPECT_EQ(State().Run.Segment, 0);

    // Missing the corner after the double jump repeats both of its stops.
    Game().SetAutoplay(true);
    ASSERT_TRUE(WaitUntil([](const DriverState& state) { return state.Run.Segment == 4; }, 20));
    AwaitText("Tap twice to jump further");
    Game().SetAutoplay(false);
    for (int attempt = 0; attempt < 2; ++attempt) {
        for (int stop = 0; stop < 2; ++stop) {
            AwaitText("Tap twice to jump further");
            Game().Tap(kLow);
        }
        AwaitText("Try again!");
        EXPECT_EQ(State().Run.Segment, 4);
        EXPECT_TRUE(State().Panels.empty());
    }
}

TEST_F(FirstLaunch, ADeathAfterTheJumpLessonRepeatsItAndOneInTheFinalPartOnlyItsSegment) {
    const auto dieIn = [&](int segment) {
        Game().SetAutoplay(true);
        EXPECT_TRUE(WaitUntil([&](const DriverState& state) { return state.Run.Segment == segment; }, 30));
        Game().SetAutoplay(false);
        AwaitText("Try again!");
        return State().Run.Segment;
    };
    StartTutorial();
    EXPECT_EQ(dieIn(3), 2);
    ExpectInSight("Try again!");
    // The lesson that was failed is named again along with the call to try again.
    EXPECT_TRUE(State().ShowsText("Tap to jump"));
    AwaitText("Tap to jump");
    EXPECT_EQ(dieIn(8), 8);
}

/// The widest and the tallest of the screens that the game is made for.
class FirstLaunchOnScreen : public FirstLaunch, public testing::WithParamInterface<glm::ivec2> {};

TEST_P(FirstLaunchOnScreen, EveryLessonLeavesTheHeroAndWhatItTeachesInSight) {
    Options.Width = GetParam().x;
    Options.Height = GetParam().y;
    StartTutorial();
    FollowLessons([&] { Game().Tap(kLow); });
}

INSTANTIATE_TEST_SUITE_P(Screens, FirstLaunchOnScreen, testing::Values(glm::ivec2(720, 960), glm::ivec2(540, 1170)));

}  // namespace
