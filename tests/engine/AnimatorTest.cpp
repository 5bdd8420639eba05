/*
 * Drives an animation state machine on one node and checks where triggers, clips and flags take
 * it. States go on Machine first, then input, and results are read after frames have run. Box
 * hosts the machine and is also the node its clips move and hide.
 */
#include "engine/animation/Animator.h"
#include "support/EngineTest.h"

namespace {

class AnimatorTest : public EngineTest {
protected:
    Node& Box = Scene::Root().AddChild("Box");
    Animator& Machine = Box.Add<Animator>();
};

TEST_F(AnimatorTest, TwoTriggersOfOneFrameBothTakeEffect) {
    Machine.AddState("Options", Clip()).On("Home", "Leaving");
    Machine.AddState("Leaving", Clip(0.5f)).Then("Home");
    Machine.AddState("Home", Clip()).On("Credits", "Credits");
    Machine.AddState("Credits", Clip());
    Machine.AddState("Shut", Clip(), 1).Ignore("Close").On("Open", "Open");
    Machine.AddState("Open", Clip(), 1).On("Close", "Shut");

    // "Options" has no use for "Credits", so that trigger waits until "Home" comes at 0.5 s and
    // takes it. "Shut" ignores "Close", which drops it; left waiting, it would shut "Open" again.
    for (const char* trigger : {"Credits", "Home", "Close", "Open"}) Machine.SetTrigger(trigger);
    RunFor(0.25);
    EXPECT_EQ(Machine.CurrentState(), "Leaving");
    RunFor(0.5);
    EXPECT_EQ(Machine.CurrentState(), "Credits");
    EXPECT_EQ(Machine.CurrentState(1), "Open");
}

TEST_F(AnimatorTest, LoopsFireEveryEventOnceALapAtTheirPace) {
    std::string events;
    Clip clip = Clip(1).Looping().Move(Box, {{0, Vec3(0)}, {1, {4, 0, 0}}});
    // At pace 2, 1.25 s is 2.5 laps: three starts, two ends, and x = 4 * 0.5 = 2.
    clip.At(1, [&] { events += '>'; }).At(0, [&] { events += '<'; });
    Machine.AddState("Run", clip).PacedBy("Pace");
    Machine.SetFloat("Pace", 2);
    RunFor(1.25);
    EXPECT_EQ(events, "<><><");
    EXPECT_TRUE(Near(Box.LocalPosition(), {2, 0, 0}));
}

TEST_F(AnimatorTest, HidingResetsItAndDropsTriggersButKeepsFlagsAndAChosenState) {
    Machine.AddState("First", Clip()).On("Go", "Closing");
    // The clip hides the machine's own node, so the event due at that same moment must not run.
    Machine.AddState("Closing", Clip().Hide(0.1f, Box).At(0.1f, [] { ADD_FAILURE(); })).Then("Chosen");
    Machine.AddState("Chosen", Clip()).When([](const Animator& it) { return it.GetBool("Flag"); }, "Flagged");
    Machine.AddState("Flagged", Clip());
    Machine.SetTrigger("Go");
    RunFor(0.5);
    ASSERT_FALSE(Box.IsActive());

    Machine.SetTrigger("Go");
    Box.SetActive(true);
    RunFrames();
    EXPECT_EQ(Machine.CurrentState(), "First");

    Box.SetActive(false);
    // Unlike the trigger above, a state and flag set while hidden survive reactivation.
    Machine.Play("Chosen");
    Machine.SetBool("Flag", true);
    Box.SetActive(true);
    RunFrames();
    EXPECT_EQ(Machine.CurrentState(), "Flagged");
}

}  // namespace
