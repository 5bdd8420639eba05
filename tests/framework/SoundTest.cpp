/*
 * Tests sound by listening: the audio output is recorded, then judged by its pitch and loudness.
 * SoundsManager plays clips attached to sources and fades mixer groups, while SoundManager plays
 * sounds by name on pooled channels. Both obey the switches in the user settings, which the
 * fixture refers to directly. Recording advances the game's time, so each call of Listen or Level
 * counts toward fades, intervals and the length of sounds.
 */
#include "engine/audio/AudioSystem.h"
#include "engine/core/Time.h"
#include "engine/crypto/Crypto.h"
#include "engine/json/Json.h"
#include "framework/files/AssetBundle.h"
#include "framework/files/Disk.h"
#include "framework/files/FileManager.h"
#include "framework/records/UserSettings.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/SoundsManager.h"
#include "framework/utils/VelmoraUtils.h"
#include "support/FrameworkTest.h"
#include "support/Listening.h"

namespace {

using namespace Listening;

class SoundTest : public FrameworkTest {
protected:
    SoundTest() {
        UseResources(Package);
        Tone(440, 1)->SaveWav(Package / "beep.wav");
        // Writing an empty file first creates the folders and yields the path, which SaveWav then
        // fills.
        Tone(220, 1)->SaveWav(Package.Write("Sound/Music/Low.wav", ""));
    }

    // Plays on for the given time and returns what was heard during it, 0.2 seconds unless told
    // otherwise.
    AudioClip Listen(double seconds = 0.2) {
        AudioSystem::Instance().StartRecording();
        RunFor(seconds);
        return AudioSystem::Instance().StopRecording();
    }
    float Level() { return Loudness(Listen()); }

    SoundsManager& AddSoundsManager() {
        const auto source = [](Node& node, float hertz, const char* group) -> AudioSource& {
            auto& added = node.Add<AudioSource>();
            added.Clip = Tone(hertz, 10);
            added.Output = SoundsManager::Mixer().Group(group);
            return added;
        };
        // The sources differ in pitch, 200, 100 and 1000 Hz, so a recording tells which of them is
        // heard. The frame that follows lets the new manager start before a test uses it.
        Scene::Root().AddChild("Sounds", [&](Node& node) {
            auto& sounds = node.Add<SoundsManager>();
            sounds.Music = source(node, 200, SoundsManager::kMusicVolume);
            sounds.PurrSound = source(node, 100, SoundsManager::kSFXVolume);
            sounds.ClicSound = source(node, 1000, SoundsManager::kSFXVolume);
        });
        RunFrames();
        return SoundsManager::Instance();
    }

    // A channel in use is a child of the listener node. That node has to exist, since the result
    // of the search is used unchecked.
    static size_t ChannelsInUse() { return VelmoraUtils::FindObject("Sound/SoundListener")->ChildCount(); }

    TempFolder Package;
    SettingModel& Switches = UserSettings::Instance().CurrentSettings();
    SoundManager& Player = SoundManager::instance();
};

TEST_F(SoundTest, TheMixerFollowsThePlayersSwitches) {
    // Music is off before the manager exists, so the first recording holds only the click.
    Switches.MusicActive = false;
    SoundsManager& sounds = AddSoundsManager();
    sounds.PlayMusic(0);
    sounds.PlayClicSound();
    EXPECT_NEAR(Hertz(Listen()), 1000, 20);
    sounds.EnableSFX(false);
    EXPECT_LT(Level(), kSilence);
    // Music is heard without another PlayMusic: it had been running silently behind its switch.
    sounds.EnableMusic(true);
    EXPECT_NEAR(Hertz(Listen()), 200, 20);
}

TEST_F(SoundTest, ANewFadeTakesOverFromTheRunningOne) {
    // Starts below full volume, so that the later fades must return to the level set here and not
    // to the mixer's maximum.
    SoundsManager::Mixer().SetFloat(SoundsManager::kMusicVolume, -6);
    SoundsManager& sounds = AddSoundsManager();
    sounds.PlayMusic(0);
    const float full = Level();

    sounds.StopMusic(1);
    RunFor(0.5);
    EXPECT_LT(Level(), full / 100);
    // Begins while the one-second fade to silence is still under way. Had that one kept running,
    // the music would be gone a second later.
    sounds.PlayMusic(0.2f);
    RunFor(1);
    EXPECT_NEAR(Level(), full, full * 0.05);

    sounds.FadeOffMasterVolume();
    RunFor(0.35);
    EXPECT_LT(Level(), kSilence);
    sounds.FadeOnMasterVolume();
    RunFor(0.65);
    EXPECT_NEAR(Level(), full, full * 0.05);

    sounds.StopMusic(0.1f);
    RunFor(0.2);
    // Ending the fade also stops the source, which is more than turning it down.
    EXPECT_FALSE(sounds.Music->IsPlaying());
}

TEST_F(SoundTest, AnEffectHoldsAPooledChannelForItsLengthEvenWhileFrozen) {
    Time::SetScale(0);
    // Pitch 2 turns the one-second 440 Hz tone into half a second at 880 Hz. The channel is held a
    // little longer: still in use after 0.2 + 0.5 seconds, free 0.1 seconds later, although the
    // time scale is zero.
    Player.PlaySound("beep", 1, 2);
    EXPECT_NEAR(Hertz(Listen()), 880, 20);
    RunFor(0.5);
    EXPECT_EQ(ChannelsInUse(), 1u);
    RunFor(0.1);
    EXPECT_EQ(ChannelsInUse(), 0u);

    Player.PlaySound("none");
    EXPECT_EQ(TakeLogged("SoundFX missing : none"), 1);
    Switches.SfxActive = false;
    Player.PlaySound("beep");
    // With effects switched off no channel is taken at all, not even a silent one.
    EXPECT_EQ(ChannelsInUse(), 0u);
    EXPECT_LT(Level(), kSilence);
}

TEST_F(SoundTest, ThrottledSoundsRespectTheIntervalAndTheLimit) {
    // Calls come every 0.1 seconds with an interval of 0.15 and a limit of 2. The call at 0.1 is
    // too early and the one at 0.2 passes. At 0.4 the interval would allow a third, but the limit
    // does not. The tone lasts a second, so no channel falls free meanwhile.
    for (const size_t expected : {1, 1, 2, 2, 2, 2}) {
        Player.PlaySoundOnce("beep", 1, 1, 0, 0.15f, 2);
        EXPECT_EQ(ChannelsInUse(), expected);
        RunFor(0.1);
    }
}

TEST_F(SoundTest, ANamedChannelRestartsAndForgetsItsFirstSwitchOff) {
    Player.PlaySoundStop("beep", "voice");
    RunFor(0.9);
    // Restarts at 0.9 seconds a sound that would have ended at about 1. Being loud at 1.4 shows
    // that the first switch-off no longer counts, and the second ends it before 2.3, leaving the
    // node inactive.
    Player.PlaySoundStop("beep", "voice");
    RunFor(0.5);
    EXPECT_GT(Level(), 0.1);
    EXPECT_EQ(ChannelsInUse(), 1u);
    RunFor(0.7);
    EXPECT_FALSE(Scene::Root().FindDescendant("Channel_voice")->IsActive());
}

TEST_F(SoundTest, MusicPlaysOnceFadesAndFollowsTheSwitch) {
    Player.PlayMusic("Low", true, 1, 0, 0.5f);
    const float fadingIn = Level();
    RunFor(1);
    // Asking for the music that already plays changes nothing: the volume of 0.1 is ignored, so
    // the next reading is the full level.
    Player.PlayMusic("Low", true, 0.1f);
    const float full = Level();
    EXPECT_LT(fadingIn, full * 0.6f);
    EXPECT_EQ(ChannelsInUse(), 1u);

    Player.FadeMusicVolumeControl(0.5f, 0.1f);
    RunFor(0.2);
    EXPECT_NEAR(Level(), full / 2, full * 0.02);

    Switches.MusicActive = false;
    // The last argument makes the music start over even though it plays. With the switch off it
    // still holds its channel but is not heard.
    Player.PlayMusic("Low", true, 1, 0.1f, 0, true);
    RunFor(0.2);
    EXPECT_LT(Level(), kSilence);
    EXPECT_EQ(ChannelsInUse(), 1u);
}

TEST_F(SoundTest, ThePurrLoopsUntilItIsStopped) {
    SoundsManager& sounds = AddSoundsManager();
    sounds.PlayPurrSound();
    RunFrames(2, 6);
    // Asks for the purr after long frames; its clip itself lasts only ten seconds.
    EXPECT_TRUE(sounds.IsPurrPlaying());
    sounds.StopPurrSound();
    EXPECT_LT(Level(), kSilence);
}

TEST_F(SoundTest, PreloadedMusicNeedsItsFileNoMoreAndCanBeMuffled) {
    // A high tone, because a low-pass filter would hardly touch the 220 Hz one.
    Tone(4000, 1)->SaveWav(Package / "Sound/Music/High.wav");
    Player.PreloadMusic("High");
    const TempFolder empty;
    // The file can no longer be reached, so what plays next must be the clip kept by PreloadMusic.
    UseResources(empty);
    Player.PlayMusic("High");
    const float open = Level();
    EXPECT_GT(open, kSilence);

    Player.FadeMusicLowPass(0.1f, 0.1f);
    RunFor(0.2);
    EXPECT_LT(Level(), open / 2);
}

TEST_F(SoundTest, MusicComesFromAPackedFileAndPrefersItsUpdate) {
    // Builds a packed file: a JSON object that holds the wave file as Base64 under the name of the
    // music.
    const auto pack = [&](const char* fileName, float hertz) {
        Tone(hertz, 1)->SaveWav(Data / "tone.wav");
        Data.Write(fileName, ToJson(JsonObject().Set("Extra", Crypto::ToBase64(Disk::Read(Data / "tone.wav")))));
    };
    pack("Content/Music/extra.bundle", 300);
    // The file with _new in its name is preferred, so 600 Hz must be heard and not 300.
    pack("Content/Music/extra_new.bundle", 600);
    Data.Write("Content/Music/torn.bundle", "{");

    Player.PlayMusic("Torn");
    RunFrames(2);
    EXPECT_EQ(TakeLogged("Malformed"), 1);
    // A missing music must not get in the way of the request right after it.
    Player.PlayMusic("Missing");
    Player.PlayMusic("Extra");
    RunFrames(2);
    EXPECT_NEAR(Hertz(Listen()), 600, 20);
    EXPECT_TRUE(FileManager::GetAssetBundleFile("Content/Music/extra.bundle")->LoadAsset<AudioClip>("Extra"));
    EXPECT_FALSE(FileManager::GetAssetBundleFile("Content/Music/none.bundle"));

    Data.Write("Content/Music/extra_new.bundle", "{");
    // The update is unreadable by now, and the restart is still heard at 600 Hz because the clip
    // loaded before is used again.
    Player.PlayMusic("Extra", true, 1, 0, 0, true);
    EXPECT_NEAR(Hertz(Listen()), 600, 20) << "the last packed music is kept";

    Player.ResetForReboot();
    EXPECT_LT(Level(), kSilence);
}

}  // namespace
