/*
 * Puts chosen rows of blocks in the hero's way and checks the rules of a run: deaths, jumps, pace,
 * platforms, continues and scenery. Several tests start a late run through Course, turn onto a row
 * they describe and watch what becomes of the hero. The block types they list begin at index 2 of
 * the segment, which is why the first listed type is found at Blocks[2] and the second at
 * PlacePosition(3). Longer tests leave the steering to autoplay.
 */
#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/GameManager.h"
#include "journeys/Course.h"
#include "sdk/save/VelmoraGameSaveContainer.h"

namespace {

using enum BlockType;

// Low enough on the screen to count as a jump; a tap at a height of 0.14 does not.
constexpr Vec2 kLow{0.5f, 0.8f};

class RunJourney : public Course {
protected:
    static Vec3 Hero() { return Run().MainCharacter->LocalPosition(); }

    static void TakeMission(const char* id) {
        GameManager::Progress().MissionId = id;
        // From zero, so that the count shows only what happens from here on.
        GameManager::Progress().MissionCounter = 0;
    }
    static int64_t MissionCount() { return GameManager::Progress().MissionCounter; }

    /// How high the hero gets above where it stands, tapping after each of these frame counts.
    float HighestPoint(std::initializer_list<int> tapFrames) {
        const float ground = Hero().y;
        float highest = 0;
        for (int frame = 0; frame < 50; ++frame) {
            // The tap goes in before its frame runs. With {0, 16}, the second tap comes 16 frames
            // after the first, and the height is followed up to frame 49.
            if (std::ranges::count(tapFrames, frame)) Game().Tap(kLow);
            Game().RunFrame();
            highest = std::max(highest, Hero().y - ground);
        }
        return highest;
    }

    uint64_t HashOfARun(uint64_t seed) {
        // A fresh folder keeps progress saved by one run out of the next, which could otherwise
        // differ for reasons other than the seed.
        const TempFolder fresh;
        Options.DataFolder = fresh.Path();
        Options.Seed = seed;
        LaunchAsRegular();
        Click("Play");
        Game().SetAutoplay(true);
        uint64_t hash = 0;
        for (int second = 0; second < 45; ++second) {
            Game().Wait(1);
            // Mixes in the exact bits of each node's position, in the order of the walk, so even a
            // tiny drift or a change of order alters the hash.
            Run().Owner().Walk([&](const Node& node) {
                for (int axis = 0; axis < 3; ++axis)
                    hash = hash * 31 + std::bit_cast<uint32_t>(node.WorldPosition()[axis]);
            });
        }
        return hash;
    }
};

TEST_F(RunJourney, EveryHazardKillsAnIdleHeroAndCountsForItsMission) {
    const struct {
        const char* Mission;
        std::vector<BlockType> Blocks;
        int Scenery = 0;
        bool FireBall = false, Cacti = false;
    } hazards[] = {
        {"catchfire", {spikes, block}, Scenery::kVolcano},
        {"die_saw", {sawBlock, sawBlock}},
        {"die_cactus", {spikes, block}, Scenery::kDesert, false, true},
        {"die_fireball", {block, block, block, block}, Scenery::kJungle, true},
        {"die_squashed", {slow, slow, slow}, Scenery::kIce},
        {"", {spikes, block}},
        {"", {empty, block}},
        {"", {fallingBlock, fallingStairs, block}},
    };
    for (const auto& hazard : hazards) {
        SCOPED_TRACE(testing::Message() << &hazard - hazards << ' ' << hazard.Mission);
        StartLateRun();
        TakeMission(hazard.Mission);
        const LevelSegment& row = TurnOnto(hazard.Blocks, hazard.Scenery, hazard.FireBall, hazard.Cacti);
        AwaitPanel("ContinuePopup");
        // The death has to happen on the row laid for this case, not somewhere else on the track.
        EXPECT_EQ(Run().LevelSegments.at(Run().HeroSegmentIndex()).get(), &row);
        EXPECT_EQ(MissionCount(), *hazard.Mission ? 1 : 0);
    }
}

TEST_F(RunJourney, TapsJumpOnceTwiceButNotThriceAndNeverFromTheTopBand) {
    StartLateRun();
    const std::vector flat(8, block);
    // Gives each measurement a new flat row and time to settle on it.
    const auto settle = [&] {
        TurnOnto(flat);
        Game().Wait(0.5);
    };
    settle();
    EXPECT_NEAR(HighestPoint({0}), 2.35, 0.15);
    settle();
    EXPECT_NEAR(HighestPoint({0, 16}), 5.15, 0.3);
    settle();
    // The same height as with two taps: the third adds nothing.
    EXPECT_NEAR(HighestPoint({0, 16, 32}), 5.15, 0.3);
    settle();
    Game().Tap({0.4f, 0.14f});
    EXPECT_NEAR(HighestPoint({}), 0, 0.01);
}

TEST_F(RunJourney, ATurnLightsItsCornerScoresAndIsNoJump) {
    StartLateRun();
    const int64_t before = State().Run.Score;
    const LevelSegment& row = TurnOnto({block, block});
    EXPECT_EQ(State().Run.Score, before + 2);
    EXPECT_TRUE(Run().Hero()._playerTouchGround);
    const auto tileOf = [](const LevelSegment& segment) {
        return segment.Blocks[0].AssociatedBlock->FindDescendant("Quad")->Require<MeshRenderer>().Materials[0];
    };
    EXPECT_EQ(tileOf(row), Run().ActiveTileMat);
    EXPECT_EQ(tileOf(*Run().LevelSegments.at(3)), Run().InactiveTileMat);
}

TEST_F(RunJourney, SlowGroundCutsThePaceAndTheJump) {
    StartLateRun();
    TakeMission("ice");
    TurnOnto({slow, slow}, Scenery::kIce);
    ASSERT_TRUE(WaitUntil([](const DriverState&) { return Run().Hero()._playerQuickSand; }));
    const Vec3 entry = Hero();
    Game().Wait(0.1);
    // 0.22 in 0.1 s is a pace of 2.2 units a second.
    EXPECT_NEAR(glm::distance(Hero(), entry), 0.22, 0.01);
    EXPECT_EQ(MissionCount(), 1);
    Game().Down(kLow);
    EXPECT_NEAR(Run().Hero()._playerVSpeed, Run().JumpSpeed / 2, 1);
}

TEST_F(RunJourney, AHeroThatRunsOffAGapIsStoppedByTheNextBlockAndFalls) {
    StartLateRun();
    const LevelSegment& row = TurnOnto({empty, block, block});
    ASSERT_TRUE(WaitUntil([&](const DriverState&) { return Hero().y < row.EndPosition.y - 1; }));
    // Measures along the running direction only, so the fall itself does not count. Index 3 is the
    // first block after the gap, and the hero stops 2 units short of its position.
    EXPECT_NEAR(glm::dot(row.PlacePosition(3) - Hero(), Forward(row.GoingRight)), 2, 0.2);
}

TEST_F(RunJourney, APlatformShuttlesOverItsGapUnlessThereIsNone) {
    StartLateRun();
    // The first platform is followed by another platform, not by a gap, and must become a plain
    // block. The second has two empty places ahead and must travel two block lengths.
    const LevelSegment& row =
        Lay(LevelSegment::GenerateNew({0, {movingBlock, movingBlock, empty, empty}}, false, true));
    EXPECT_EQ(row.Blocks[2].Type, block);
    float furthest = 0;
    for (int frame = 0; frame < 240; ++frame) {
        // Advances only the tweens, which move the platform while the run itself stands still.
        Tweens::Update();
        furthest =
            std::max(furthest, glm::distance(row.Blocks[3].AssociatedBlock->LocalPosition(), row.PlacePosition(3)));
    }
    EXPECT_NEAR(furthest, 2 * kBlockLength, 0.15);
}

TEST_F(RunJourney, AContinueClearsTheWayAndDropsTheBoulderBehindTheHero) {
    StartLateRun();
    LevelSegment& row = TurnOnto({spikes, emptyStairs, sawBlock, sawBlock, fallingBlock, slow, movingBlock, empty});
    Click("ContinueFree");
    EXPECT_TRUE(row.Saws.empty());
    for (int i = 1; i < row.Length(); ++i) {
        // A ray from 9 above each place must hit ground, also where the row had gaps, and close to
        // 3.1 above the place.
        const auto ground = Raycast(row.PlacePosition(i) + Vec3(0, 9, 0), -kAxisY);
        ASSERT_TRUE(ground) << i;
        EXPECT_NEAR(ground->Point.y - row.PlacePosition(i).y, 3.1, 0.3) << i;
    }

    const LevelSegment* next = Run().LevelSegments.at(3).get();
    EXPECT_TRUE(WaitUntil([&](const DriverState&) { return Run().Hero()._currentBlock == &next->Blocks[0]; }));
    EXPECT_FALSE(State().Run.Dead);
    EXPECT_NEAR(glm::distance(Run().BoulderTransform->LocalPosition(), Hero()), 12, 2);
}

TEST_F(RunJourney, StoppingUnderTheBoulderLeavesNothingForTheNextRun) {
    StartLateRun();
    TurnOnto({slow, slow, slow});
    ASSERT_TRUE(WaitUntil([](const DriverState& state) { return state.Run.Dead; }));
    Click("Pause");
    Click("Stop");
    Click("Home");
    AwaitScreen("HomeScreen");
    // Dying under the boulder must not leave its animation or speed on the hero.
    EXPECT_EQ(Run().CharacterAnimator->CurrentState(), "Pimlo_Stand");
    EXPECT_EQ(Run().CharacterAnimator->Speed, 1);

    Click("Play");
    Game().SetAutoplay(true);
    Game().Wait(4);
    EXPECT_FALSE(State().Run.Dead);
}

TEST_F(RunJourney, ALongRunChangesSceneryZoomsCollectsCoinsAndKeepsItsTrackShort) {
    LaunchAsRegular([](VelmoraGameSaveContainer& save) { save.GameSave->UnlockedBGs = {7, -1}; });
    Click("Play");
    Game().SetAutoplay(true);
    std::map<int, int> sceneryAt;
    float widestView = 0;
    size_t mostSegments = 0;
    ASSERT_TRUE(WaitUntil(
        [&](const DriverState& state) {
            // Later polls of a segment overwrite earlier ones, and at() below throws if a segment
            // was never seen.
            sceneryAt[state.Run.Segment] = state.Run.Scenery;
            if (state.Run.Segment > 3) widestView = std::max(widestView, Run().Camera->OrthographicSize);
            mostSegments = std::max(mostSegments, Run().LevelSegments.size());
            return state.Run.Score >= 55 || state.Run.Dead;
        },
        120));
    ASSERT_FALSE(State().Run.Dead);
    EXPECT_EQ(sceneryAt.at(24), Scenery::kJungle);
    EXPECT_NE(sceneryAt.at(25), Scenery::kJungle);
    EXPECT_NE(sceneryAt.at(50), sceneryAt.at(49));
    // The entries that were there, even -1, stay in place; what the run unlocks is added behind
    // them.
    EXPECT_EQ(GameManager::Progress().UnlockedBGs, (std::vector{7, -1, 0, sceneryAt.at(25)}));
    EXPECT_GT(State().Coins, 2000);
    EXPECT_GT(widestView, 17.5);
    EXPECT_LT(mostSegments, 22);
}

TEST_F(RunJourney, TheSameSeedAndTapsGiveTheSameRun) {
    const uint64_t first = HashOfARun(5);
    EXPECT_EQ(HashOfARun(5), first);
    EXPECT_NE(HashOfARun(6), first);
}

TEST_F(RunJourney, ItCanBePlayedAtThirtyFramesASecond) {
    Options.FrameSeconds = 1.0 / 30;
    LaunchAsRegular();
    Click("Play");
    Game().SetAutoplay(true);
    Game().Wait(160);
    EXPECT_GE(State().Run.Score, 100);
}

}  // namespace
