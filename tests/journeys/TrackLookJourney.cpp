/*
 * Tests what the player sees of the track, mostly by setting the picture or the visible nodes
 * against the state of the run. The contribution of objects to the picture is measured by taking a
 * screenshot with them and one without. The tests step the game until the hero is at a chosen spot
 * and then look, so a measurement belongs to one exact frame.
 */
#include <algorithm>
#include <set>

#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "game/look/BlockGuise.h"
#include "journeys/Course.h"

namespace {

using enum BlockType;

class TrackLookJourney : public Course {
protected:
    /// How many pixels change by more than `threshold` in some channel when the objects are hidden.
    int PixelsShownBy(const std::vector<Handle<Node>>& objects, int threshold = 3) {
        // No frame is run between the two screenshots, as any movement in between would be counted
        // as well.
        const Bitmap with = Game().Screenshot();
        for (const Handle<Node>& object : objects) object->SetActive(false);
        const Bitmap without = Game().Screenshot();
        // Everything is switched on here, whatever it was before, so an object that is to stay
        // hidden must not be passed in.
        for (const Handle<Node>& object : objects) object->SetActive(true);

        int changed = 0;
        for (size_t i = 0; i < with.Pixels().size(); ++i) {
            const Color32 a = with.Pixels()[i], b = without.Pixels()[i];
            // Takes the channel that changed most and ignores alpha. With a threshold of 3, a
            // green going from 10 to 14 counts and one going from 10 to 13 does not.
            changed += std::max({std::abs(a.R - b.R), std::abs(a.G - b.G), std::abs(a.B - b.B)}) > threshold;
        }
        return changed;
    }

    /// How many pixels change when the segment's blocks and decor are hidden.
    int PixelsOf(const LevelSegment& segment) {
        // A copy, since the blocks are added to it. Empty places have no block and are left out,
        // because `PixelsShownBy` uses every handle it gets.
        std::vector<Handle<Node>> objects = segment.Elements;
        for (const LevelBlock& place : segment.Blocks) {
            if (place.AssociatedBlock) objects.push_back(place.AssociatedBlock);
        }
        return PixelsShownBy(objects);
    }

    /// Plays until the hero is a step short of a corner that it has not yet been short of.
    void RunUpToNextCorner() {
        const int left = Run().Hero()._playerCurrentSegment;
        const auto isThere = [&] {
            // A row runs along either x or z, so the sum is the distance left on both headings.
            // The segment must also have gone up since the call, or a second call at the same
            // corner would return at once.
            const Vec3 ahead =
                Run().LevelSegments[Run().HeroSegmentIndex()]->EndPosition - Run().MainCharacter->LocalPosition();
            return Run().Hero()._playerCurrentSegment > left && ahead.x + ahead.z < 2.8f;
        };
        while (!isThere() && !Run().IsOver()) Game().Wait(Driver::kFrameSeconds);
    }
};

TEST_F(TrackLookJourney, OnATallScreenOldTrackIsLostInMistBeforeItIsTakenAway) {
    constexpr int kBlocksKeptBehind = 25;
    Options.Width = 270;
    Options.Height = 640;
    LaunchAsRegular();
    Click("Play");
    Game().SetAutoplay(true);

    int drops = 0;
    for (int corner = 0; corner < 40; ++corner) {
        RunUpToNextCorner();
        int behind = 0;
        for (int i = 0; i <= Run().HeroSegmentIndex(); ++i) behind += Run().LevelSegments[i]->Length();
        // The front segment is about to go only when more than 25 blocks lie behind, counting the
        // hero's own row: 25 is skipped, 26 is checked.
        if (behind <= kBlocksKeptBehind) continue;
        ++drops;
        EXPECT_EQ(PixelsOf(*Run().LevelSegments.front()), 0) << "at corner " << corner;
    }
    // Guards against a pass in which nearly every corner was skipped above.
    EXPECT_GT(drops, 20);
}

TEST_F(TrackLookJourney, BlocksLookAsTheirPlacesBehaveUntilTheRowIsMadeEasy) {
    StartLateRun();
    const PatternDef pattern(0, {fallingBlock, fallingStairs, movingBlock, empty, block});
    LevelSegment& row = Lay(LevelSegment::GenerateNew(pattern, false, true));
    const auto looks = [&] {
        std::string shown;
        // The pattern starts at place 2, so place 5 is the empty one and has no block to ask.
        for (const int index : {2, 3, 4, 6}) {
            const auto& guise = row.Blocks[index].AssociatedBlock->Require<BlockGuise>();
            // Adds the name of every look that is switched on. A block showing two at once, or
            // none, would therefore change the string.
            for (const Handle<Node>& look : {guise.Plain, guise.Falling, guise.Moving}) {
                if (look && look->IsActive()) shown += look->Name + ' ';
            }
        }
        return shown;
    };
    EXPECT_EQ(looks(), "Falling Falling Moving Plain ");
    Run().MakeSegmentEasy(row);
    EXPECT_EQ(looks(), "Plain Plain Plain Plain ");
}

TEST_F(TrackLookJourney, AHeroThatMissesACornerIsSeenTumblingUntilItDropsOutOfTheBottom) {
    StartLateRun();
    // No tap follows, so the hero runs straight on past the corner.
    TurnOnto({block, block});
    std::set<std::string> clips;
    int framesInSight = 0;
    // Goes on until a panel opens, with a limit of 300 frames in case none does.
    for (int frame = 0; State().Panels.empty(); ++frame) {
        ASSERT_LT(frame, 300);
        Game().RunFrame();
        clips.insert(Run().CharacterAnimator->CurrentState());
        // Measures a point one unit above the hero's position. In the viewport, 0 is the bottom
        // edge, so the sideways limits apply only until that point has dropped below it.
        const Vec3 seen = Run().Camera->WorldToViewport(Run().MainCharacter->WorldPosition() + kAxisY);
        if (seen.y > 0) {
            ++framesInSight;
            EXPECT_GT(seen.x, 0.05f) << frame;
            EXPECT_LT(seen.x, 0.95f) << frame;
        }
    }
    EXPECT_TRUE(clips.contains("Pimlo_Stumble") && clips.contains("Pimlo_Plunge"));
    EXPECT_GT(framesInSight, 40);
    // Back on the track, the view is the run's own again.
    Click("ContinueFree");
    EXPECT_EQ(Run().CameraLook->LocalPosition(), Vec3(0));
}

TEST_F(TrackLookJourney, ACornersEdgeGlowsWhileATapWouldTurnAndGoesOutAsTheFeetLeaveIt) {
    constexpr int kStandsOut = 80;
    // Of a 540 x 960 screen: a frame some ten pixels wide around a tile some ninety across.
    constexpr int kCueArea = 2000;
    StartLateRun();
    const LevelSegment& row = TurnOnto({block, block});
    const LevelBlock& corner = Run().LevelSegments.at(Run().HeroSegmentIndex() + 1)->Blocks.front();
    Node& glow = *Run().Owner().FindDescendant("CornerCue")->FindDescendant("Glow");
    int glowingOnCorner = 0, brightestShown = 0;
    // Blocks are compared by address, so this follows the hero up to that very corner tile. On the
    // way, the glow must stay dark as long as the hero is on the row before it.
    while (Run().Hero()._currentBlock != &corner) {
        Game().RunFrame();
        EXPECT_FALSE(glow.IsActiveSelf() && Run().Hero()._currentBlock->Segment == &row);
    }
    while (Run().Hero()._currentBlock == &corner) {
        // The glow is read before the frame is run, while the hero is still known to be on the
        // corner.
        glowingOnCorner += glow.IsActiveSelf();
        // Seen at phone size, around and below the hero: plainly brighter than the tile that it frames.
        if (glow.IsActiveSelf()) brightestShown = std::max(brightestShown, PixelsShownBy({glow}, kStandsOut));
        Game().RunFrame();
    }
    EXPECT_GT(glowingOnCorner, 10);
    EXPECT_GT(brightestShown, kCueArea);
    EXPECT_FALSE(glow.IsActiveSelf());
}

TEST_F(TrackLookJourney, ACornerGlowsJustWhenATapThereTurnsAndStaysDarkBelowAHeroTooHighToTurn) {
    constexpr Vec2 kLow{0.5f, 0.8f};
    // A jump this far short of the corner passes high over the near half of its tile and comes down on the far half.
    constexpr float kJumpShortOfCorner = 6;
    enum class Moment { OnTheGround, LowAtTheEndOfAJump, HighInAJump };
    const struct {
        bool Jumps;
        Moment TapWhen;
        bool Turns;
    } taps[] = {
        {false, Moment::OnTheGround, true},
        {true, Moment::LowAtTheEndOfAJump, true},
        {true, Moment::HighInAJump, false},
    };
    for (const auto& tap : taps) {
        SCOPED_TRACE(testing::Message() << "row " << &tap - taps);
        // Each case gets a run of its own, so no jump or turn carries over from the case before.
        StartLateRun();
        const LevelSegment& row = TurnOnto({block, block});
        const LevelSegment& next = *Run().LevelSegments.at(Run().HeroSegmentIndex() + 1);
        const Node& glow = *Run().Owner().FindDescendant("CornerCue")->FindDescendant("Glow");
        const HeroState& hero = Run().Hero();
        const auto heroAt = [] { return Run().MainCharacter->LocalPosition(); };
        // The height taken next is the zero for all later heights, so the hero must not be in the
        // air here.
        ASSERT_TRUE(hero._playerTouchGround);
        const float ground = heroAt().y;

        if (tap.Jumps) {
            while (glm::dot(row.EndPosition - heroAt(), Forward(row.GoingRight)) > kJumpShortOfCorner) {
                Game().RunFrame();
            }
            Game().Tap(kLow);
        }
        // Being on the corner tile comes first, whatever the height. Heights from 0.8 to 1.2
        // belong to no case, which keeps both jumps well away from the limit between turning and
        // not turning.
        const auto isTheMoment = [&] {
            const float height = heroAt().y - ground;
            if (hero._currentBlock != &next.Blocks.front()) return false;
            switch (tap.TapWhen) {
                case Moment::OnTheGround: return hero._playerTouchGround;
                case Moment::LowAtTheEndOfAJump: return hero._playerVSpeed < 0 && height > 0.1f && height < 0.8f;
                case Moment::HighInAJump: return height > 1.2f;
            }
            return false;
        };
        for (int frame = 0; !isTheMoment(); ++frame) {
            ASSERT_LT(frame, 120) << "the moment never came";
            Game().RunFrame();
        }
        // Read before the finger goes down, because the turn itself may put the glow out.
        const bool shown = glow.IsActiveSelf();
        Game().Down(kLow);
        const bool turned = hero._playerGoingRight == next.GoingRight;
        EXPECT_EQ(turned, tap.Turns);
        EXPECT_EQ(shown, turned);
        // The same tap does one thing or the other: where it doesn't turn the hero, it must be
        // spent on the double jump.
        EXPECT_EQ(hero._playerHasDoubleJumped, !tap.Turns);
        Game().Up();
    }
}

}  // namespace
