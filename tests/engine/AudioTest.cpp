/*
 * Plays generated tones through one source and judges the recorded output by its pitch, loudness
 * and share of high frequencies. Play sets a looping tone going and Listen records a stretch of
 * it, so a test can change a setting between two Listens and compare them. Other tests check how
 * long a sound lasts, with a device and without, and how WAV data is read back.
 */
#include "engine/audio/AudioFilters.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Bytes.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"
#include "support/Listening.h"

namespace {

using namespace Listening;

class AudioTest : public EngineTest {
protected:
    // The one-second tone is looped so that it does not run out between one Listen and the next.
    void Play(float hertz) {
        Source.Clip = Tone(hertz, 1);
        Source.Loop = true;
        Source.Play();
    }

    // The source is left playing, so a second call hears the same sound under the settings of that
    // moment.
    AudioClip Listen(double seconds = 0.5) {
        AudioSystem::Instance().StartRecording();
        RunFor(seconds);
        return AudioSystem::Instance().StopRecording();
    }

    Node& Speaker = Scene::Root().AddChild("Speaker");
    AudioSource& Source = Speaker.Add<AudioSource>();
};

TEST_F(AudioTest, PitchAndPanShapeTheSamples) {
    Play(440);
    const AudioClip centred = Listen();
    EXPECT_NEAR(Hertz(centred), 440, 10);
    // A centred sound reaches each channel at the clip's own loudness, not at a reduced one.
    for (const int channel : {0, 1}) EXPECT_NEAR(Loudness(centred, channel), Loudness(*Source.Clip), 0.02);

    // One and a half times 440 Hz is 660 Hz.
    Source.Pitch = 1.5f;
    Source.Pan = -1;
    const AudioClip left = Listen();
    EXPECT_NEAR(Hertz(left), 660, 10);
    EXPECT_LT(Loudness(left, 1), Loudness(left, 0) / 10);
}

TEST_F(AudioTest, EachFilterCutsItsOwnEnd) {
    auto& lowPass = Speaker.Add<AudioLowPassFilter>();
    auto& highPass = Speaker.Add<AudioHighPassFilter>();
    lowPass.CutoffFrequency = 2000;
    highPass.CutoffFrequency = 600;
    // Gives the share of loudness that a filter lets through. Both filters go off first, so the
    // one from an earlier call neither lowers the base nor cuts along with this one.
    const auto passed = [&](Component& filter, float hertz) {
        lowPass.SetEnabled(false);
        highPass.SetEnabled(false);
        Play(hertz);
        const float open = Loudness(Listen());
        filter.SetEnabled(true);
        return Loudness(Listen()) / open;
    };
    EXPECT_GT(passed(lowPass, 200), 0.9);
    EXPECT_LT(passed(lowPass, 8000), 0.15);
    EXPECT_LT(passed(highPass, 100), 0.15);
    EXPECT_GT(passed(highPass, 8000), 0.9);
}

TEST_F(AudioTest, MixerLevelsAddUpAlongTheChain) {
    AudioMixer mixer;
    mixer.AddGroup("Master");
    mixer.AddGroup("Music", "Master");
    Source.Output = mixer.Group("Music");
    Play(440);
    const float full = Loudness(Listen());

    // Levels in decibels add up: -6 and -14 make -20, which is a factor of 10^(-20 / 20) = 0.1.
    mixer.SetFloat("Master", -6);
    mixer.SetFloat("Music", -14);
    EXPECT_NEAR(Loudness(Listen()) / full, 0.1, 0.005);
    mixer.SetFloat("Master", -100);
    EXPECT_LT(Loudness(Listen()), kSilence);
}

TEST_F(AudioTest, ASoundLastsAsLongWithOrWithoutADevice) {
    // Stopped game time must not hold the sound. At double pitch the one-second tone lasts 0.5 s,
    // so it plays at 0.4 s and is over at 0.6 s.
    Time::SetScale(0);
    Source.Clip = Tone(440, 1);
    Source.Pitch = 2;
    for (const bool recording : {false, true}) {
        if (recording) AudioSystem::Instance().StartRecording();
        Source.Play();
        RunFor(0.4);
        EXPECT_TRUE(Source.IsPlaying());
        RunFor(0.2);
        EXPECT_FALSE(Source.IsPlaying());
    }
}

TEST_F(AudioTest, TheBackgroundHoldsASoundAndDeactivationStopsIt) {
    Play(440);
    RunFor(0.25);
    Engine->SetInBackground(true);
    // This half second passes in the background and must not count: the position moves on by just
    // the one frame run afterwards.
    TestClock().Advance(0.5);
    Engine->SetInBackground(false);
    RunFrames();
    EXPECT_NEAR(Source.Position(), 0.25 + kFrame, 0.01);

    Speaker.SetActive(false);
    // Playing on an inactive node must stay silent.
    Source.Play();
    EXPECT_LT(Loudness(Listen()), kSilence);
}

TEST_F(AudioTest, A32KilohertzClipAddsNothingAbove16KilohertzAsItPlaysJoinsOrStops) {
    constexpr float kNyquist = 16'000;
    constexpr float kClean = -40;
    // Drawn between its samples by straight lines, a high tone is mirrored about 16 kHz.
    Source.Clip = Tone(11'000, 1, 0.5f, 32'000);
    Source.Play();
    const AudioClip high = Listen(0.3);
    EXPECT_GT(Loudness(high), 0.2);
    EXPECT_LT(WorstShareAbove(high, kNyquist), kClean);

    // A low tone shows a step as a click: where a voice is cut off, and where one starts mid-clip.
    Source.Clip = Tone(220, 2, 0.5f, 32'000);
    Source.Play();
    AudioSystem::Instance().StartRecording();
    RunFor(0.3);
    // After 0.3 s the tone has made 66 whole cycles, while 0.77 s is 169.4 cycles in. The wave
    // would therefore jump from zero to more than half its height if the voices were simply
    // swapped. The stop 0.3 s later falls at the same point of a cycle.
    Source.SetPosition(0.77f);
    RunFor(0.3);
    Source.Stop();
    // Keeps recording past the stop, where a click would be.
    RunFor(0.2);
    const AudioClip jumpedAndStopped = AudioSystem::Instance().StopRecording();
    EXPECT_GT(Loudness(jumpedAndStopped), 0.1);
    EXPECT_LT(WorstShareAbove(jumpedAndStopped, kNyquist), kClean);
}

TEST_F(AudioTest, AWavFileRoundTripsAndADamagedOneThrows) {
    const auto tone = Tone(440, 0.1f);
    tone->SaveWav(Data / "tone.wav");
    const Bytes file = ReadFile(Data / "tone.wav").value();
    EXPECT_TRUE(std::ranges::equal(AudioClip::Decode(file)->Samples(), tone->Samples()));
    // No data, a header cut off midway, and bytes with no header at all.
    for (const Bytes& bad : {Bytes(), file.substr(0, 30), Bytes(500, 'x')}) {
        EXPECT_THROW(AudioClip::Decode(bad), std::runtime_error);
    }
}

}  // namespace
