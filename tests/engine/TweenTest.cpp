/*
 * Moves a box with tweens and compares where it stands after a given stretch of simulated time.
 * RunFor advances the engine's frames, and the tweens started before it progress with them. Linear
 * easing makes the expected places simple arithmetic. The tests also cover the calls that act on
 * all tweens at once and callbacks tied to a node's life.
 */
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "support/EngineTest.h"

namespace {

class TweenTest : public EngineTest {
protected:
    Node& Box = Scene::Root().AddChild("Box");

    Tween SlideTo(float x, float seconds) { return Tweens::MoveX(Box, x, seconds).SetEase(Ease::Linear); }
    float X() const { return Box.LocalPosition().x; }
};

TEST_F(TweenTest, EasesOutByDefaultAndReadsItsStartWhenTheDelayEnds) {
    const Tween tween = Tweens::MoveX(Box, 8, 1).SetDelay(0.5f).SetRelative();
    RunFor(0.25);
    Box.SetLocalPosition({2, 0, 0});
    RunFor(0.75);
    // One second has passed: half for the delay and half for the tween. Easing out has covered
    // 0.75 of the way by then, counted from x = 2, where the box stood when the delay ended.
    EXPECT_NEAR(X(), 2 + 8 * 0.75, 0.001);
    RunFor(0.5);
    EXPECT_EQ(X(), 10);
    EXPECT_FALSE(tween.IsAlive());
}

TEST_F(TweenTest, PauseHoldsOnlyTheTweensOfThatMoment) {
    SlideTo(10, 1);
    RunFor(0.5);
    Tweens::PauseAll();
    Tweens::MoveY(Box, 3, 0.25f);
    RunFor(1);
    // The slide stays at 5, where the pause caught it; the move in y began after the pause and so
    // runs to its end.
    EXPECT_TRUE(Near(Box.LocalPosition(), {5, 3, 0}));
    Tweens::PlayAll();
    RunFor(0.25);
    EXPECT_NEAR(X(), 7.5, 0.001);
}

TEST_F(TweenTest, RestartReleasesAPauseAndRepeatsTheDelayFromTheOldStart) {
    SlideTo(10, 1).SetDelay(0.5f);
    RunFor(1.25);
    Tweens::PauseAll();
    Tweens::RestartAll();
    RunFor(0.75);
    // Of the 0.75 seconds since the restart, 0.5 go to the repeated delay and 0.25 to the slide
    // from 0.
    EXPECT_NEAR(X(), 2.5, 0.001);
}

TEST_F(TweenTest, TimeScaleSlowsOnlyScaledTweensAndALongFrameIsCut) {
    SlideTo(10, 1);
    Tweens::MoveY(Box, 10, 1).SetEase(Ease::Linear).SetUnscaled();
    Time::SetScale(0.5f);
    RunFor(0.5);
    RunFrames(1, 3.0);
    // The half second gives x 2.5 and y 5. The frame of 3 seconds then counts as just 0.05, which
    // adds 0.25 to x at half speed and 0.5 to y.
    EXPECT_TRUE(Near(Box.LocalPosition(), {2.75f, 5.5f, 0}));
}

TEST_F(TweenTest, YoyoPathKeepsAnEvenPace) {
    // From the origin the path is 3 + 1 = 4 long, so in 2 seconds the box moves 2 a second,
    // whatever the length of a leg. After 2.25 seconds it is 0.5 into the way back.
    Tweens::MoveAlong(Box, {{3, 0, 0}, {3, 0, 1}}, 2).SetEase(Ease::Linear).SetLoops(Tween::kForever, LoopType::Yoyo);
    RunFor(1);
    EXPECT_TRUE(Near(Box.LocalPosition(), {2, 0, 0}));
    RunFor(1.25);
    EXPECT_TRUE(Near(Box.LocalPosition(), {3, 0, 0.5f}));
}

TEST_F(TweenTest, StepsOfASequenceHandOverExactlyWithinOneFrame) {
    int completions = 0;
    const Sequence rolls = Tweens::NewSequence(Box);
    for (int i = 0; i < 3; ++i) rolls.Append(Tweens::Rotate(Box, Yaw(90), 0.011f).SetRelative());
    rolls.OnComplete([&] { ++completions; });
    RunFor(1);
    // Each relative turn starts from the end of the one before, so only exact ends add up to 270
    // degrees.
    EXPECT_TRUE(Near(Box.LocalRotation() * kAxisZ, -kAxisX));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Tweens::Count(), 0);
}

TEST_F(TweenTest, ShakeMovesAndReturnsHome) {
    Box.SetLocalPosition({1, 2, 3});
    Tweens::ShakePosition(Box, {.Seconds = 0.5f, .Strength = 1});
    RunFor(0.1);
    EXPECT_FALSE(Near(Box.LocalPosition(), {1, 2, 3}, 0.1f));
    RunFor(0.4);
    EXPECT_TRUE(Near(Box.LocalPosition(), {1, 2, 3}));
}

TEST_F(TweenTest, DelayedCallsWaitForTheLoopSurviveThrowsAndDieWithTheirOwner) {
    std::string calls;
    Node& doomed = Scene::Root().AddChild("Doomed");
    const auto after = [&](Node& owner, float seconds, std::function<void()> call) {
        Tweens::DelayedCall(owner, seconds, std::move(call), TimeBase::Scaled);
    };
    // The two throwing calls come first, to show that "now" is still reached after them.
    after(Box, 0, [] { throw std::runtime_error("bad callback"); });
    after(Box, 0, [] { throw 7; });
    after(Box, 0, [&] { calls += "now"; });
    after(doomed, 0.5f, [&] { calls += "orphan"; });
    doomed.Destroy();
    // Even with no delay, a call does not run inside DelayedCall but waits for a frame.
    EXPECT_EQ(calls, "");
    RunFor(1);
    EXPECT_EQ(calls, "now");
    EXPECT_EQ(TakeLogged("bad callback"), 1);
    EXPECT_EQ(TakeLogged("unknown type"), 1);
}

}  // namespace
