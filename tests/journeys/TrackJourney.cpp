/*
 * Checks how the track and what moves on it behave, by stepping the game and reading its objects
 * instead of its pictures. Two tests time the boulder and measure the camera along rows laid for
 * the purpose, one reads 600 segments as the builder makes them, and one plays the same seed twice
 * and compares the tracks. Each begins by starting a run through a launch helper, because `Run` is
 * read from then on.
 */
#include <map>

#include "engine/render/Camera.h"
#include "engine/text/Format.h"
#include "framework/records/LocalRegistryManager.h"
#include "journeys/Course.h"

namespace {

using enum BlockType;

class TrackJourney : public Course {
protected:
    /// How many places along the row a node is.
    static float PlacesAlong(const LevelSegment& row, const Node& node) {
        // Projects the way from the row's start onto its heading, so height and sideways offset
        // drop out. Two block lengths along gives 2, and a node still short of the row gives a
        // negative number.
        return glm::dot(node.LocalPosition() - row.StartPosition, Forward(row.GoingRight)) / kBlockLength;
    }

    /// Runs frames, each followed by `each`, until the node has reached that place of the row. Says how long it took.
    double RunUntilAt(
        const LevelSegment& row, const Node& node, float place, const std::function<void()>& each = [] {}) {
        // The 0.001 keeps rounding from costing an extra frame. A node already there takes no
        // frame and gives 0, and one that never arrives ends in an exception instead of an endless
        // loop.
        int frames = 0;
        for (; PlacesAlong(row, node) < place - 0.001f; ++frames) {
            if (frames > 600) throw std::runtime_error(node.Name + " never got there");
            Game().RunFrame();
            each();
        }
        return frames * Options.FrameSeconds;
    }
};

TEST_F(TrackJourney, TheBoulderLeapsThreeGapsAtTheHerosPace) {
    StartLateRun();
    // `TurnOnto` puts two places ahead of the pattern, so the five given here are places 2 to 6:
    // the boulder takes off at 2, crosses 3, 4 and 5, and lands at 6.
    const LevelSegment& row = TurnOnto({block, empty, empty, empty, block});
    const Node& boulder = *Run().BoulderTransform;
    RunUntilAt(row, boulder, 2);
    const Vec3 takeOff = boulder.LocalPosition();
    const Quat facing = boulder.LocalRotation();

    float highest = takeOff.y;
    const double seconds = RunUntilAt(row, boulder, 6, [&] { highest = std::max(highest, boulder.LocalPosition().y); });
    // Four places at the hero's own speed. A boulder that slowed or hurried in the air would gain
    // or lose ground on the hero.
    EXPECT_NEAR(seconds, 4 * kBlockLength / Run().PlayerSpeed, 0.02);
    EXPECT_NEAR(highest - takeOff.y, 4, 0.01);
    EXPECT_NEAR(boulder.LocalPosition().y, row.PlacePosition(6).y + 5, 0.01);
    // A quaternion and its negative are the same rotation, hence `abs`: one full turn gives a dot
    // product of -1. Stopping a quarter turn short would give about 0.71.
    EXPECT_NEAR(std::abs(glm::dot(boulder.LocalRotation(), facing)), 1, 0.001) << "four quarter turns";
}

TEST_F(TrackJourney, TheCameraBacksOffForAWideSwingOnly) {
    StartLateRun();
    // The lengths include the two places that `TurnOnto` adds, hence `length - 2`. The row of 8
    // stands between the longer ones, so the camera must also come back from 23 to 17 and widen
    // again.
    for (const auto& [length, size] : {std::pair{11, 23}, {8, 17}, {9, 21}}) {
        const LevelSegment& row = TurnOnto(std::vector(length - 2, block));
        RunUntilAt(row, *Run().MainCharacter, static_cast<float>(length) / 2);
        EXPECT_NEAR(Run().Camera->OrthographicSize, size, 0.1) << length;
    }
}

TEST_F(TrackJourney, TheBuilderSpacesItsCoinsFireballsAndCalmStretches) {
    LaunchAsRegular();
    GamePlayScript& run = Run();
    const int coinRate = LocalRegistryManager::Config().CoinsSegmentRate;
    int fireBalls = 0;
    bool followsFireBall = false;
    // Stops at the first segment that breaks a rule, so that the report names one number and not
    // hundreds.
    for (int number = 1; number <= 600 && !HasFailure(); ++number) {
        SCOPED_TRACE(number);
        const LevelSegment& segment = *run.LevelSegments.front();
        EXPECT_EQ(segment.Coins.size(), number % coinRate == 0 ? 1 : 0);
        // `exchange` hands back the flag of the segment before and stores this one's, so two
        // fireballs in a row fail. It stands on the left of `&&` and so runs every time.
        EXPECT_FALSE(std::exchange(followsFireBall, segment.HasFireBall) && segment.HasFireBall);
        fireBalls += segment.HasFireBall;
        EXPECT_TRUE(segment.Blocks[0].Is(turnBlock) && segment.Blocks[1].Is(block, stairs));
        EXPECT_EQ(segment.EndPosition, run.LevelSegments[1]->StartPosition);
        // True for 26, 51, 76 and so on.
        if (number > 25 && number % 25 == 1) {
            EXPECT_TRUE(segment.Length() == 3 && segment.IsSafelyWalkable(2, true));
        }
        for (const LevelBlock& place : segment.Blocks) {
            EXPECT_TRUE(!place.Cactus || place.BG == Scenery::kDesert);
            EXPECT_TRUE(number > 20 || !(place.HasSaw() || place.isMoving() || place.IsFalling()));
        }
        // The front segment is always the one examined, so it has to go before the next pass, and
        // the path is extended to keep the list from running out.
        run.RemoveFirstSegment();
        run.ExtendPath(50, 2, 5);
    }
    EXPECT_GT(fireBalls, 30);

    // The hero's own segment is long gone.
    run.RestorePlayerOnTrack(-1);
    // With the hero's segment removed, the restart falls back on the middle of the list: index 10
    // of 20 or 21 segments.
    EXPECT_EQ(run.HeroSegmentIndex(), run.LevelSegments.size() / 2);
}

TEST_F(TrackJourney, ADetourThroughTheScreensLeavesTheTrackAsItWas) {
    // Each segment by its number, with what decides how it plays.
    const auto playedTrack = [&](const std::function<void()>& beforePlay) {
        // A new folder and the same seed for each play, so that what `beforePlay` does is the only
        // difference between the two.
        const TempFolder fresh;
        Options.DataFolder = fresh.Path();
        Options.Seed = 3;
        LaunchAsRegular();
        beforePlay();
        Click("Play");
        Game().SetAutoplay(true);
        std::map<int, std::string> track;
        for (int second = 0; second < 40; ++second) {
            Game().Wait(1);
            // Old segments leave the front of the list, so indices shift. A hero on segment 12 at
            // index 4 means that the list starts with number 8.
            const int first = State().Run.Segment - Run().HeroSegmentIndex();
            for (size_t i = 0; i < Run().LevelSegments.size(); ++i) {
                const LevelSegment& segment = *Run().LevelSegments[i];
                // A segment seen in several seconds is written anew each time, so its last state
                // is what gets compared.
                std::string& text = track[first + static_cast<int>(i)];
                text = Format("{0} {1} {2}:", segment.GoingRight, segment.HasFireBall, segment.Coins.size());
                for (const LevelBlock& place : segment.Blocks)
                    text += Format(" {0}/{1}/{2}", static_cast<int>(place.Type), place.BG, place.Cactus);
            }
        }
        EXPECT_FALSE(State().Run.Dead);
        return track;
    };
    const std::map<int, std::string> straight = playedTrack([] {});
    EXPECT_GT(straight.size(), 30) << "past the first change of scenery";

    EXPECT_EQ(playedTrack([&] {
                  Click("Options");
                  Click("Credits");
                  AwaitScreen("CreditsScreen");
                  Click("Close");
                  AwaitScreen("HomeScreen");
                  Click("Characters");
                  AwaitScreen("SelectCatScreen");
                  Click("Home");
                  AwaitScreen("HomeScreen");
                  Click("Coins");
                  Click("Close");
                  AwaitScreen("HomeScreen");
              }),
              straight);
}

}  // namespace
