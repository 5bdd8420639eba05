/*
 * Checks how pooled nodes are served, taken back and destroyed. ObjectPool handles one template,
 * MultiObjectPool several variants, and PoolManager finds pools by template path and adds
 * lifetimes. Destruction takes effect only once frames have run, so the tests run frames before
 * they look at handles or ask for an object again.
 */
#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Templates.h"
#include "framework/pools/MultiObjectPool.h"
#include "framework/pools/PoolManager.h"
#include "framework/pools/PoolableComponent.h"
#include "support/EngineTest.h"

namespace {

using PoolTest = EngineTest;

Node& Plain(const char* name) {
    return Templates::Make(name, [](Node&) {});
}

// Counts the service calls on a pooled node, to show that each serving is matched by one return.
struct ServiceCounter final : PoolableComponent {
    void BeginService() override { ++Begun; }
    void EndService() override { ++Ended; }
    int Begun = 0, Ended = 0;
};

TEST_F(PoolTest, ServesAnyNumberButKeepsOnlyItsMaximum) {
    ObjectPool pool(Plain("Rock"), 10, 20);
    // Twenty-five objects against a maximum of 20: all are served, but five find no room when they
    // return. Handles are used because they read as null once their node is gone.
    std::vector<Handle<Node>> served(25);
    for (auto& object : served) object = pool.Instantiate({1, 2, 3}, kNoRotation, Scene::Root());
    // The pool hands objects out inactive, and activating them is left to the caller.
    EXPECT_FALSE(served[0]->IsActiveSelf());

    for (auto& object : served) ObjectPool::Release(*object);
    // Its first release ended the service, so a second one is refused.
    EXPECT_THROW(ObjectPool::Release(*served[0]), std::invalid_argument);
    RunFrames();
    EXPECT_EQ(std::ranges::count(served, nullptr, &Handle<Node>::Get), 5);
    EXPECT_EQ(TakeLogged("Pool Rock went over capacity"), 5);
    // The object released first is also the first to be served again.
    EXPECT_EQ(&pool.Instantiate(), served[0]);
}

TEST_F(PoolTest, VariantsThatWaitAreServedBeforeAnyIsMade) {
    const Handle<Node> variants[] = {Plain("A"), Plain("B"), Plain("C")};
    // Two of each variant wait from the start. Six requests must use up exactly those, in whatever
    // order, hence the sort; the seventh has to be made anew.
    MultiObjectPool pool(variants, 2, 5);
    std::string names;
    for (int i = 0; i < 6; ++i) names += pool.Instanciate().Name;
    std::ranges::sort(names);
    EXPECT_EQ(names, "AABBCC");
    EXPECT_EQ(pool.Instanciate().Name.size(), 1);
}

TEST_F(PoolTest, TheChoiceOfAVariantLeavesTheGameplayGeneratorAlone) {
    const Handle<Node> variants[] = {Plain("A"), Plain("B")};
    MultiObjectPool pool(variants, 0, 5);
    // A copy of the generator's state. The next values agree only if the pool drew nothing from
    // the original in between.
    Random untouched = Random::Gameplay();
    pool.Instanciate();
    EXPECT_EQ(Random::Gameplay().Value(), untouched.Value());
}

TEST_F(PoolTest, ManagerServesByPathAndTakesBackAfterTheLifetime) {
    Templates::Register("Props/Crate", [](Node& crate) { crate.Add<ServiceCounter>(); });
    PoolManager& manager = PoolManager::Instance();
    // The last argument is a lifetime of one second. The name comes from the last part of the
    // path.
    Node& crate = *manager.Instantiate("Props/Crate", {1, 0, 0}, kNoRotation, 1);
    EXPECT_EQ(crate.Name, "Crate(pooled)");
    EXPECT_TRUE(crate.IsActive());

    // With the time scale at zero the lifetime still runs out, so it is counted in unscaled time.
    Time::SetScale(0);
    RunFor(1);
    EXPECT_FALSE(crate.IsActive());
    EXPECT_EQ(manager.Instantiate("Props/Crate"), &crate);
    manager.ReleaseAll("Props/Crate");
    EXPECT_EQ(crate.Require<ServiceCounter>().Begun, 2);
    EXPECT_EQ(crate.Require<ServiceCounter>().Ended, 2);

    // Fills the pool up to five, counting the crate that already waits in it.
    manager.PreWarm("Props/Crate", 5);
    EXPECT_EQ(manager.GetPool("Props/Crate").pool.size(), 5);
    manager.DestroyAll(true, true);
    EXPECT_TRUE(crate.IsDoomed());
}

TEST_F(PoolTest, ManagerDestroysStrangersAndReportsWhatItCannotServe) {
    Templates::Register("Crate", [](Node&) {});
    PoolManager& manager = PoolManager::Instance();
    Node* crate = manager.Instantiate("Crate");
    manager.Release(crate);
    // After the first release the crate is no longer in service, so this one treats it as a
    // stranger and destroys it. Its entry in the pool stays, and the next request meets it and
    // returns null with a log.
    manager.Release(crate);
    RunFrames();
    EXPECT_EQ(manager.Instantiate("Crate"), nullptr);
    EXPECT_EQ(TakeLogged("Pool manager using null object"), 1);
    EXPECT_THROW(manager.Instantiate("Nothing"), std::logic_error);
}

/// The stranger that stands where a node that is gone stood, if the allocator put one there.
Node* StrangerAt(const Node* address, const std::vector<Node*>& strangers) {
    // Compares addresses only, so the old pointer is not dereferenced and may be stale.
    const auto found = std::ranges::find(strangers, address);
    return found == strangers.end() ? nullptr : *found;
}

TEST_F(PoolTest, AStrangerWhereAServedObjectWasIsRefused) {
    Templates::Register("Crate", [](Node&) {});
    ObjectPool pool(Plain("Rock"), 0, 5);
    // Raw pointers on purpose: a handle would turn null, and the old address is what the test
    // needs.
    Node* rock = &pool.Instantiate();
    Node* crate = PoolManager::Instance().Instantiate("Crate");
    rock->Destroy();
    crate->Destroy();
    RunFrames();
    std::vector<Node*> strangers(100);
    for (Node*& stranger : strangers) stranger = &Scene::Root().AddChild("Stranger");

    Node* atRock = StrangerAt(rock, strangers);
    const Handle<Node> atCrate = StrangerAt(crate, strangers);
    // Whether a freed address is used again is up to the allocator, so the test skips when it was
    // not.
    if (!atRock || !atCrate) GTEST_SKIP() << "the allocator did not reuse the addresses";
    EXPECT_THROW(ObjectPool::Release(*atRock), std::invalid_argument);
    // The manager destroys the stranger instead of pooling it, although it stands where a served
    // crate stood.
    PoolManager::Instance().Release(atCrate);
    RunFrames();
    EXPECT_FALSE(atCrate);
    EXPECT_TRUE(PoolManager::Instance().GetPool("Crate").pool.empty());
}

}  // namespace
