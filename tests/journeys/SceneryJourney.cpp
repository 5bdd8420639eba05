/*
 * Checks when the sceneries of a run are built: one for the first frame, the others in the frames
 * after it, and a missing one at once if the level is rebuilt for it. Both tests compare the list
 * of sceneries whose BlockTemplates are filled before and after a step. They then look for mesh
 * renderers, since a filled list alone would not prove that anything shows.
 */
#include "engine/render/MeshRenderer.h"
#include "journeys/Course.h"

namespace {

class SceneryJourney : public Course {
protected:
    static std::vector<int> Furnished() {
        std::vector<int> built;
        for (int scenery = 0; scenery < std::ssize(Run().BGTemplates); ++scenery) {
            if (!Run().BGTemplates[scenery].BlockTemplates.empty()) built.push_back(scenery);
        }
        return built;
    }

    static bool Shows(const Node& node) { return node.IsActive() && !node.GetAllInChildren<MeshRenderer>().empty(); }
};

TEST_F(SceneryJourney, TheFirstFrameBuildsOnlyTheSceneryThatItShowsAndTheOthersFollowOneAFrame) {
    LaunchAsRegular();
    Launch();
    EXPECT_EQ(Furnished(), std::vector{Run().CurrentBG});
    EXPECT_TRUE(Shows(*Run().BGTemplates[Run().CurrentBG].Entrance));

    // One scenery exists already, so three single frames complete the four; a longer wait would
    // hide a slower pace.
    for (int frame = 0; frame < 3; ++frame) Game().RunFrame();
    EXPECT_EQ(Furnished(), (std::vector{0, 1, 2, 3}));
    for (const BGTemplate& scenery : Run().BGTemplates) EXPECT_EQ(scenery.BlockTemplates.size(), 3U);
}

// As a run that reached a change of scenery before the frames that build it.
TEST_F(SceneryJourney, ASceneryThatIsAskedForBeforeItIsBuiltIsBuiltThenAndShows) {
    Launch();
    const std::vector<int> built = Furnished();
    ASSERT_EQ(built.size(), 1U);
    // Takes an index that is still unbuilt: if 0 is built it gives 1, otherwise 0.
    const int waiting = built.front() == 0 ? 1 : 0;

    GamePlayScript& run = Run();
    run.ManualBGMode = true;
    run.CurrentBG = waiting;
    run.ForceRebuild = true;
    run.BuildLevel(false);
    EXPECT_EQ(Furnished().size(), 2U);
    EXPECT_TRUE(Shows(*run.BGTemplates[waiting].Entrance));
    for (const auto& segment : run.LevelSegments) {
        for (const LevelBlock& place : segment->Blocks) {
            if (!place.AssociatedBlock) continue;
            EXPECT_EQ(place.BG, waiting);
            EXPECT_FALSE(place.AssociatedBlock->GetAllInChildren<MeshRenderer>().empty());
        }
    }
}

}  // namespace
