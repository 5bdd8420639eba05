/*
 * Checks the order of component hooks, and how destruction, copies, time, transforms, ray casts
 * and routines behave across frames. Probes write their hooks into one journal owned by the
 * fixture, and a test takes the journal, which empties it, to compare exactly what happened since
 * the last look. Actions attached to a hook let a test change the scene in the middle of a frame.
 * Routines record their progress in strings of the test body instead.
 */
#include <utility>

#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Templates.h"
#include "support/EngineTest.h"

namespace {

/// Writes its hooks into a journal, and acts on the ones that it is told to.
struct Probe final : Component {
    explicit Probe(std::string& journal) : Journal(journal) {}

    void Note(const std::string& hook) {
        Journal += Owner().Name + '.' + hook + ' ';
        // The action is taken out of the map before it runs, so it happens once even though the
        // hook comes again, and it may throw without being left behind.
        if (const auto action = Actions.extract(hook)) action.mapped()();
    }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    // Counted rather than noted, since the number of fixed steps in a frame depends on time and
    // would clutter the journal.
    void OnFixedUpdate() override { ++FixedSteps; }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    std::string& Journal;
    std::map<std::string, std::function<void()>> Actions;
    Handle<Node> Part;
    int FixedSteps = 0;
};

class SceneTest : public EngineTest {
protected:
    // Probes still write to the journal when the scene is torn down. The journal is a member of
    // this class and would be gone before the base releases the engine, so the engine has to go
    // first.
    ~SceneTest() override { Engine.reset(); }

    Probe& AddProbe(Node& parent, const char* name) { return parent.AddChild(name).Add<Probe>(_journal); }
    std::string TakeJournal() { return std::exchange(_journal, ""); }

private:
    std::string _journal;
};

TEST_F(SceneTest, BuiltNodesAreAllCreatedFirstAndOneThatHidesItselfIsNotEnabled) {
    Scene::Root().AddChild("Built", [&](Node& built) {
        AddProbe(built, "a");
        Probe& shy = AddProbe(built, "b");
        // Hiding b during its own creation also holds back its child: inner is neither created nor
        // enabled until b is shown, and b is not created a second time then.
        shy.Actions["create"] = [&shy] { shy.Owner().SetActive(false); };
        AddProbe(shy.Owner(), "inner");
        AddProbe(built, "c");
        // No hook runs while the builder is still adding nodes.
        EXPECT_EQ(TakeJournal(), "");
    });
    EXPECT_EQ(TakeJournal(), "a.create b.create c.create a.enable c.enable ");
    RunFrames();
    EXPECT_EQ(TakeJournal(), "a.start c.start a.update c.update ");
    Scene::Root().FindChild("Built/b")->SetActive(true);
    EXPECT_EQ(TakeJournal(), "inner.create b.enable inner.enable ");
}

TEST_F(SceneTest, UpdatesMayShowAndDestroyNodesAndThrow) {
    Probe& first = AddProbe(Scene::Root(), "first");
    Node& hidden = AddProbe(Scene::Root(), "hidden").Owner();
    const Handle victim = AddProbe(Scene::Root(), "victim");
    AddProbe(Scene::Root(), "last");
    hidden.SetActive(false);
    // Lets the visible probes start and clears the journal. The hidden one has not started yet,
    // which is why its start appears below.
    RunFrames();
    TakeJournal();

    first.Actions["update"] = [&] {
        hidden.SetActive(true);
        victim->Owner().Destroy();
        throw std::runtime_error("bad hook");
    };
    RunFrames();
    // The victim comes later in the same frame but no longer updates; its destroy hook waits for
    // the end. The node shown in mid-frame starts in this frame and first updates in the next. The
    // exception stops neither the probes that follow nor the first one's next update.
    EXPECT_EQ(TakeJournal(), "first.update hidden.enable victim.disable last.update hidden.start victim.destroy ");
    EXPECT_EQ(TakeLogged("bad hook"), 1);
    EXPECT_FALSE(victim);
    EXPECT_THROW(victim->Owner(), std::logic_error);
    RunFrames();
    EXPECT_EQ(TakeJournal(), "first.update hidden.update last.update ");
}

TEST_F(SceneTest, ACopyRefersToItsOwnParts) {
    // The probe refers to a child of the template, so a copy that took the reference over
    // unchanged would point back into the original. No hook runs on the template itself.
    Node& original = Templates::Make("Thing", [&](Node& thing) { AddProbe(thing, "p").Part = thing.AddChild("Part"); });
    original.SetLocalScale(Vec3(2));
    EXPECT_EQ(TakeJournal(), "");
    Node& copy = Scene::Root().AddCopy(original);
    EXPECT_EQ(copy.GetInChildren<Probe>()->Part, copy.FindChild("Part"));
    EXPECT_TRUE(Near(copy.LocalScale(), Vec3(2)));
    EXPECT_EQ(TakeJournal(), "p.create p.enable ");
}

TEST_F(SceneTest, GameTimeSkipsTheBackgroundAndPacesTheFixedSteps) {
    const Probe& probe = AddProbe(Scene::Root(), "p");
    RunFor(0.5);
    Engine->SetInBackground(true);
    TestClock().Advance(100);
    Engine->SetInBackground(false);
    Time::SetScale(0.5f);
    RunFor(1);
    // Half a second at full speed and one second at half speed make 1 second of game time. Real
    // time includes the 100 in the background: 101.5. About 50 fixed steps in that game second
    // mean one every 0.02.
    EXPECT_NEAR(Time::Now(), 1, 0.001);
    EXPECT_NEAR(Time::Real(), 101.5, 0.001);
    EXPECT_NEAR(probe.FixedSteps, 50, 1);
}

TEST_F(SceneTest, SpaceIsLeftHandedAndReparentingCanKeepTheWorldPose) {
    // Roll leaves the z axis alone, pitch then tips it down by 30 degrees, and yaw turns it toward
    // x: (cos 30, -sin 30, 0).
    EXPECT_TRUE(Near(Euler({30, 90, 45}) * kAxisZ, {0.866f, -0.5f, 0}));

    Node& arm = Scene::Root().AddChild("Arm");
    Node& hand = arm.AddChild("Hand");
    hand.SetLocalPosition({0, 0, 1});
    // Read once before the arm moves, so a world position remembered from here would show up as an
    // error below.
    EXPECT_TRUE(Near(hand.WorldPosition(), {0, 0, 1}));
    arm.SetLocalPose({0, 5, 0}, Yaw(90));
    arm.SetLocalScale(Vec3(2));
    // The hand's offset of 1 is doubled and turned to x, then raised by 5: (2, 5, 0). Keeping the
    // world pose includes the scale of 2.
    hand.SetParent(Scene::Root(), Keep::WorldPose);
    EXPECT_TRUE(Near(hand.LocalPosition(), {2, 5, 0}));
    EXPECT_TRUE(Near(TransformVector(hand.LocalToWorld(), kAxisZ), {2, 0, 0}));
}

TEST_F(SceneTest, RaysHitTheNearestActiveBoxWhereItStandsNow) {
    Node& floor = Scene::Root().AddChild("Floor");
    floor.Add<BoxCollider>().Size = {100, 2, 100};
    floor.SetLocalPosition({0, -11, 0});
    Node& ramp = Scene::Root().AddChild("Ramp");
    auto& slab = ramp.Add<BoxCollider>();
    slab.Size = {4, 1, 4};
    // Puts the top of the slab through the node's origin, so the 45 degree slope has height -x. It
    // ends at x = 1.41, and a ray at 1.5 falls through to the floor's top at -10.
    slab.Center = {0, -0.5f, 0};
    ramp.SetLocalRotation(Euler({0, 0, -45}));

    const auto groundAt = [](float x) { return Raycast({x, 10, 0}, -kAxisY).value().Point.y; };
    EXPECT_NEAR(groundAt(1), -1, 0.001);
    EXPECT_NEAR(groundAt(1.5f), -10, 0.001);
    // No frame runs between the move and the ray, so the cast has to use the current position. The
    // slope now starts from 1, which gives -0.5 at 1.5.
    ramp.SetLocalPosition({1, 0, 0});
    EXPECT_NEAR(groundAt(1.5f), -0.5, 0.001);
    ramp.SetActive(false);
    EXPECT_NEAR(groundAt(1.5f), -10, 0.001);
    EXPECT_FALSE(Raycast({0, 10, 0}, kAxisY));
}

// The string must outlive the routine, which keeps only the pointer across its waits.
Routine Steps(std::string* steps) {
    *steps += "begun ";
    co_await Wait::NextFrame();
    *steps += "next ";
    co_await Wait::EndOfFrame();
    *steps += "drawn ";
    co_await Wait::RealSeconds(1);
    *steps += "late ";
    throw std::runtime_error("bad routine");
}

TEST_F(SceneTest, RoutinesRunToTheirFirstWaitLogTheirErrorsAndDieWithTheirOwner) {
    std::string steps, orphanSteps;
    Node& doomed = Scene::Root().AddChild("Doomed");
    Routines::Start(Scene::Root(), Steps(&steps));
    Routines::Start(doomed, Steps(&orphanSteps));
    EXPECT_EQ(steps, "begun ");
    // The two halves of a frame are called separately here, to tell a wait for the next frame from
    // a wait for its end.
    Engine->Update();
    EXPECT_EQ(steps, "begun next ");
    Engine->EndFrame();
    // Destroyed while its routine waits for the second to pass. That routine never reaches its
    // throw, so only one error is logged.
    doomed.Destroy();
    RunFor(1.1);
    EXPECT_EQ(steps, "begun next drawn late ");
    EXPECT_EQ(orphanSteps, "begun next drawn ");
    EXPECT_EQ(TakeLogged("bad routine"), 1);
}

Routine AwaitShowing(Handle<Node> node) {
    // The lambda refers to the parameter, which lives in the routine's own frame and so lasts as
    // long as the wait.
    co_await Wait::Until([&] { return node->IsActive(); });
}

TEST_F(SceneTest, ARoutineWhoseConditionThrowsEndsWithOneError) {
    Node& awaited = Scene::Root().AddChild("Awaited");
    // The node is already active, so the routine would end quietly if the condition were asked
    // right here. It is first asked after the node is destroyed, and the error must end the
    // routine rather than repeat in each of the five frames.
    Routines::Start(Scene::Root(), AwaitShowing(awaited));
    awaited.Destroy();
    RunFrames(5);
    EXPECT_EQ(TakeLogged("Null or destroyed reference"), 1);
}

TEST_F(SceneTest, SearchesPassOverAChildThatWasDestroyedInThisFrame) {
    Node& stage = Scene::Root().AddChild("Stage");
    // Destruction is completed only later in the frame, so the old child must be passed over
    // although it comes first.
    stage.AddChild("Old").Add<BoxCollider>().Owner().Destroy();
    BoxCollider& replacement = stage.AddChild("New").Add<BoxCollider>();
    EXPECT_EQ(stage.GetInChildren<BoxCollider>(), &replacement);
    EXPECT_EQ(stage.GetAllInChildren<BoxCollider>(), std::vector{&replacement});
}

}  // namespace
