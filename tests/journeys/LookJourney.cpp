/*
 * Checks what a player sees and hears: the characters' parts and voices, the hero's animation, the
 * laying of track, the flight of coins and the sound mix. Most tests let autoplay run and sample
 * the game frame by frame or second by second, reading the scene's own objects as well as pictures
 * and recordings. Options must be set before StartPlaying(), which launches the game with them.
 */
#include <algorithm>
#include <set>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/GameManager.h"
#include "game/MenuTransitionsController.h"
#include "game/look/CharacterScript.h"
#include "game/run/GamePlayScript.h"
#include "journeys/Journey.h"
#include "support/Listening.h"

namespace {

class LookJourney : public Journey {
protected:
    static GamePlayScript& Run() { return *GameManager::Instance().MenuController->Gameplay; }

    void StartPlaying() {
        LaunchAsRegular();
        Click("Play");
        Game().SetAutoplay(true);
    }
};

TEST_F(LookJourney, EveryCharacterHasTheWholeRigAndAVoiceOfItsOwn) {
    const std::vector<std::string> cast = {"Pimlo",    "Bramble", "Miso",  "Juniper", "Otto",   "Fennel", "Clover",
                                           "Sprocket", "Marlow",  "Nefra", "Tundra",  "Cinder", "Quenby", "Rusko"};
    Launch();
    // Equal pitches fall together in the set, so it is as large as the cast only when no two
    // characters share one.
    std::set<float> voices;
    for (const std::string& id : cast) {
        const Node* model = CharacterScript::FindTemplate(id);
        // Stops the test here, because the next line goes through the pointer.
        ASSERT_TRUE(model) << id;
        voices.insert(model->Require<CharacterScript>().VoicePitch);
        for (const char* joint : {"Body", "Head", "ArmL", "ArmR", "LegL", "LegR"}) {
            const Node* part = model->FindDescendant(joint);
            EXPECT_TRUE(part && part->Get<MeshRenderer>()) << id << " lacks " << joint;
        }
    }
    EXPECT_EQ(voices.size(), cast.size());
}

TEST_F(LookJourney, TheHerosClipsFollowItsRun) {
    StartPlaying();
    std::set<std::string> seen;
    // The state is read after each frame, since a short one such as a landing could fall between
    // wider samples.
    for (int frame = 0; frame < 3600; ++frame) {
        Game().Wait(Driver::kFrameSeconds);
        seen.insert(Run().CharacterAnimator->CurrentState());
    }
    for (const char* state : {"Pimlo_Run", "Pimlo_Jump", "Pimlo_DoubleJump", "Pimlo_Fall", "Pimlo_Land"}) {
        EXPECT_TRUE(seen.contains(state)) << state;
    }
}

TEST_F(LookJourney, OnATallScreenNewTrackIsLaidOutOfSight) {
    Options.Height = 2000;
    StartPlaying();
    int laidInsideTheView = 0;
    for (int frame = 0; frame < 3600; ++frame) {
        // The end of the last segment moves when track is added, which is how the loop notices it.
        // The old end is what gets checked.
        const Vec3 end = Run().LevelSegments.back()->EndPosition;
        Game().Wait(Driver::kFrameSeconds);
        if (end == Run().LevelSegments.back()->EndPosition) continue;
        const float top = Run().Cam->WorldToViewport(end + kAxisY * kBlockHeight).y;
        // A height above 0 lies over the lower edge of the view. Such cases are counted because
        // track laid below the picture would meet the mist check without proving anything; the
        // test needs at least one.
        laidInsideTheView += top > 0;
        EXPECT_LT(top, Run().Cam->Mist.Floor);
    }
    EXPECT_GT(laidInsideTheView, 0);
}

TEST_F(LookJourney, ACollectedCoinFliesOffBehindTheHeroAndNeverCoversIt) {
    // Two pixels differ when one colour channel is more than 24 steps apart, so 100 against 124
    // still counts as the same.
    const auto differs = [](const Bitmap& a, const Bitmap& b, size_t i) {
        const Color32 p = a.Pixels()[i], q = b.Pixels()[i];
        return std::max({std::abs(p.R - q.R), std::abs(p.G - q.G), std::abs(p.B - q.B)}) > 24;
    };
    StartPlaying();
    int coinsSeen = 0, heroPixels = 0, covered = 0;
    // The balance is read before a frame and compared after it. The limit of 3600 passes is shared
    // by all three coins, and coins picked during the 24 filmed frames below are not counted,
    // because the balance is read afresh afterwards.
    for (int64_t waited = 0, coins = State().Coins; coinsSeen < 3; ++waited, coins = State().Coins) {
        ASSERT_LT(waited, 3600);
        ASSERT_FALSE(State().Run.Dead);
        Game().Wait(Driver::kFrameSeconds);
        if (State().Coins == coins) continue;
        ++coinsSeen;
        std::vector<Node*> flying;
        Run().Owner().Walk([&](Node& node) {
            const Animator* coin = node.Name == "Look" ? node.Parent()->Get<Animator>() : nullptr;
            if (coin && node.Parent()->Name == "Coin" && coin->GetBool("IsCollected")) flying.push_back(&node);
        });
        // Three pictures are taken of the same moment: everything, without the flying coins, and
        // without coins and hero. Where the last two differ the hero is visible; where the first
        // two differ as well, a coin covers it. Time moves on only at the end of the pass.
        for (int frame = 0; frame < 24; ++frame, Game().Wait(Driver::kFrameSeconds)) {
            const Bitmap shown = Game().Screenshot();
            std::vector<bool> wasShown;
            for (Node* look : flying) {
                wasShown.push_back(look->IsActiveSelf());
                look->SetActive(false);
            }
            const Bitmap noCoin = Game().Screenshot();
            Run().MainCharacter->SetActive(false);
            const Bitmap neither = Game().Screenshot();
            Run().MainCharacter->SetActive(true);
            // Each coin gets back the state it had, so one that had already vanished does not
            // reappear.
            for (size_t i = 0; i < flying.size(); ++i) flying[i]->SetActive(wasShown[i]);
            for (size_t i = 0; i < shown.Pixels().size(); ++i) {
                if (!differs(noCoin, neither, i)) continue;
                ++heroPixels;
                covered += differs(shown, noCoin, i);
            }
        }
    }
    EXPECT_GT(heroPixels, 1000);
    // Under one percent: with 5000 hero pixels, 49 may be covered. The check above it makes sure
    // that the hero was in the pictures at all.
    EXPECT_LT(covered, heroPixels / 100);
}

TEST_F(LookJourney, AMinuteOfPlayIsNeverSilentAndNeverClipsOrClicks) {
    // One decibel below full scale is 10 to the power of -1/20, about 0.891.
    constexpr float kMinusOneDecibel = 0.891f;
    // The clips are at 32 kHz, so anything above 16 kHz is the mixer's own: a click, or a mirror of the clip.
    constexpr float kTopOfTheClips = 16'000;
    constexpr float kClean = -40;
    StartPlaying();
    // Each second is recorded and judged alone, so a single silent or clipped one fails instead of
    // being lost in an average.
    for (int second = 0; second < 62; ++second) {
        AudioSystem::Instance().StartRecording();
        Game().Wait(1);
        const AudioClip mix = AudioSystem::Instance().StopRecording();
        const auto [lowest, highest] = std::ranges::minmax(mix.Samples());
        // The wave may clip at either end, so the lowest sample is turned positive and the larger
        // of the two is taken.
        EXPECT_LT(std::max<float>(-lowest, highest), kMinusOneDecibel * Listening::kFullScale) << second;
        EXPECT_GT(Listening::Loudness(mix), 0.005f) << second;
        EXPECT_LT(Listening::WorstShareAbove(mix, kTopOfTheClips), kClean) << second;
    }
}

}  // namespace
