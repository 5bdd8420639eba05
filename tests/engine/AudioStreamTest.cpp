/*
 * Checks that a clip streamed from a file sounds, keeps time and ends like the same clip held in
 * memory, and that it gives back its device objects and reports a damaged file. The fixture makes
 * the pair, Static and Streamed, from one generated sweep and plays either through the same
 * Source. A recording is started before the sound and stopped after it, and its samples are what
 * the tests compare. Several tests start close to the clip's end, where looping and stopping are
 * hardest to get right.
 */
#include <filesystem>

#include <AL/al.h>
#include <fmt/core.h>
#include <sndfile.h>

#include "engine/audio/AudioFilters.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Bytes.h"
#include "engine/core/Resources.h"
#include "support/EngineTest.h"
#include "support/Listening.h"

namespace {

using namespace Listening;

// Half a second above the limit, so files of this length are streamed. Tests count back from it to
// start near the end.
constexpr float kSeconds = AudioClip::kStreamedAboveSeconds + 0.5f;

/// A rising tone over noise, which shows a sample out of place anywhere, and a step where it loops.
std::shared_ptr<AudioClip> Sweep(int channels, int rate, bool noisy = true) {
    // Samples of the channels are interleaved, so the vector holds frames times channels.
    std::vector<int16_t> samples(static_cast<size_t>(kSeconds * rate) * channels);
    uint32_t noise = 1;
    for (size_t i = 0; i < samples.size(); ++i) {
        // The integer division gives the frame number, so the channels of one frame share the same
        // time.
        const double t = static_cast<double>(i / channels) / rate;
        // Unsigned overflow wraps by definition, and the seed is fixed, so two calls with the same
        // arguments give the same samples.
        noise = noise * 1'664'525 + 1'013'904'223;
        // The channel number shifts the phase by a radian, so left and right differ and a swap of
        // the two would be noticed.
        const double tone = std::sin(2 * std::numbers::pi * (200 + 40 * t) * t + static_cast<double>(i % channels));
        // The top 12 bits give 0 to 4095, so the noise lies between -2048 and 2047. With the
        // tone's 9000 the peak stays near 11,000, well inside 16 bits.
        samples[i] = static_cast<int16_t>(9000 * tone + (noisy ? static_cast<int>(noise >> 20) - 2048 : 0));
    }
    return std::make_shared<AudioClip>(std::move(samples), channels, rate);
}

/// Counts what the device holds, as the library sees it.
int LiveObjects(ALboolean (*isLive)(ALuint)) {
    int count = 0;
    // Names from 1 to 4095 are probed, so the count is meant for comparing before with after on
    // the same device.
    for (ALuint name = 1; name < 4096; ++name) count += isLive(name) ? 1 : 0;
    return count;
}

class AudioStreamTest : public EngineTest {
protected:
    /// The sweep in memory, and the same in a file that is streamed.
    void MakeClips(int channels, int rate) {
        Static = Sweep(channels, rate);
        Static->SaveWav(Path);
        Streamed = AudioClip::Open(Path);
        // A failed ASSERT leaves this method but not the test that called it.
        ASSERT_TRUE(Streamed->IsStreamed());
    }

    /// The sweep compressed, decoded whole, and the same file opened as the game opens it. Without noise, the
    /// library's seeks near its end land hundreds of frames away.
    void MakeCompressedClips(int channels, int rate) {
        const auto sweep = Sweep(channels, rate, false);
        SF_INFO info{.samplerate = rate, .channels = channels, .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS};
        SNDFILE* file = sf_open(CompressedPath.c_str(), SFM_WRITE, &info);
        ASSERT_TRUE(file);
        // This call counts single samples, not frames, so the size of the whole vector is right
        // for stereo too.
        sf_write_short(file, sweep->Samples().data(), std::ssize(sweep->Samples()));
        // Closing completes the file, which the next lines read back.
        sf_close(file);
        // Vorbis is lossy, so the clip to compare with is the decoded file, not the sweep that
        // went into it.
        Static = AudioClip::Decode(ReadFile(CompressedPath).value());
        Streamed = AudioClip::Open(CompressedPath);
    }

    // Ends what the last case left playing, and sets the position before Play so that the new
    // voice begins there.
    void StartAt(const std::shared_ptr<const AudioClip>& clip, float seconds) {
        Source.Clip = clip;
        Source.Stop();
        Source.SetPosition(seconds);
        Source.Play();
    }

    const std::string Path = Data / "long.wav";
    const std::string CompressedPath = Data / "long.ogg";
    std::shared_ptr<AudioClip> Static;
    std::shared_ptr<const AudioClip> Streamed;
    // Members are initialised in the order they are declared, so the node has to come before the
    // components added to it.
    Node& Speaker = Scene::Root().AddChild("Speaker");
    AudioSource& Source = Speaker.Add<AudioSource>();
    AudioLowPassFilter& LowPass = Speaker.Add<AudioLowPassFilter>();
    AudioHighPassFilter& HighPass = Speaker.Add<AudioHighPassFilter>();
};

TEST_F(AudioStreamTest, OnlyALongFileIsStreamedAndItsHeaderTellsItsLength) {
    MakeClips(2, 22'050);
    // A streamed clip holds no samples, so the length and format compared below have to come from
    // elsewhere than sample data.
    EXPECT_TRUE(Streamed->Samples().empty());
    EXPECT_EQ(Streamed->Frames(), Static->Frames());
    EXPECT_EQ(Streamed->Length(), Static->Length());
    EXPECT_EQ(Streamed->Channels(), 2);
    EXPECT_EQ(Streamed->SampleRate(), 22'050);

    const auto shortTone = Tone(440, 0.5f);
    shortTone->SaveWav(Data / "short.wav");
    const auto opened = AudioClip::Open(Data / "short.wav");
    EXPECT_FALSE(opened->IsStreamed());
    EXPECT_TRUE(std::ranges::equal(opened->Samples(), shortTone->Samples()));
}

TEST_F(AudioStreamTest, AShortFileIsHeldByTheDeviceAloneAndReadAgainForTheNext) {
    const std::string path = Data / "short.wav";
    const auto tone = Tone(440, 0.5f);
    tone->SaveWav(path);
    const auto opened = AudioClip::Open(path);
    LowPass.SetEnabled(false);
    HighPass.SetEnabled(false);
    // Each call ends the recording that was started before it, so the next StartRecording brings a
    // new device, which has no copy of the sound yet.
    const auto listen = [&] {
        StartAt(opened, 0);
        RunFor(0.3);
        return Loudness(AudioSystem::Instance().StopRecording());
    };

    // The device takes its copy when it comes, so the file is not needed again while it lasts.
    AudioSystem::Instance().StartRecording();
    // Kept so that the file can be put back for the last part of the test.
    const Bytes file = ReadFile(path).value();
    std::filesystem::remove(path);
    EXPECT_GT(listen(), 0.1);

    // The next device finds no file: the sound is silent, and says why once.
    AudioSystem::Instance().StartRecording();
    EXPECT_EQ(listen(), 0);
    EXPECT_EQ(TakeLogged(path + " can't be played: the file cannot be read"), 1);

    Data.Write("short.wav", file);
    // The clip was opened before the file vanished, yet gives its samples once the file is back,
    // with no second Open.
    EXPECT_TRUE(std::ranges::equal(opened->Samples(), tone->Samples()));
    AudioSystem::Instance().StartRecording();
    EXPECT_GT(listen(), 0.1);
}

// One way to play the sweep; the defaults are a looped mono clip from its start. A cutoff of 0
// means that the filter is switched off.
struct Playing {
    const char* Name;
    bool Compressed = false;
    int Channels = 1;
    int Rate = 32'000;
    float Start = 0;
    bool Loop = true;
    float Pitch = 1;
    float Pan = 0;
    float LowPass = 0;
    float HighPass = 0;
    /// Frames of the game, then a stop and a few frames more when `StopAfter` is above 0.
    double Seconds = 1.5;
    double FrameSeconds = 1.0 / 60;
    double StopAfter = 0;
};

TEST_F(AudioStreamTest, AStreamedClipSoundsAsTheSameClipInMemory) {
    const Playing cases[] = {
        {.Name = "from the start"},
        {.Name = "across the loop from an offset", .Start = kSeconds - 0.4f, .Pitch = 1.3f},
        {.Name = "stereo, panned and filtered",
         .Channels = 2,
         .Rate = 44'100,
         .Start = 2.3f,
         .Pan = 0.6f,
         .LowPass = 3000,
         .HighPass = 300},
        {.Name = "to its end without a loop", .Start = kSeconds - 0.5f, .Loop = false},
        {.Name = "past the end of its queue in one frame", .Start = kSeconds - 1, .Seconds = 3, .FrameSeconds = 1.5},
        {.Name = "stopped with a fade", .Start = 4.1f, .Pitch = 0.7f, .Seconds = 0.5, .StopAfter = 0.3},
        {.Name = "from past its end", .Start = kSeconds + 1, .Loop = false, .Seconds = 0.2},
        {.Name = "compressed, from an offset", .Compressed = true, .Start = kSeconds - 0.3f},
    };
    // The same settings are heard twice, from memory and then from the file, and the two
    // recordings must agree to the sample.
    for (const Playing& playing : cases) {
        SCOPED_TRACE(playing.Name);
        if (playing.Compressed) {
            MakeCompressedClips(playing.Channels, playing.Rate);
        } else {
            MakeClips(playing.Channels, playing.Rate);
        }
        LowPass.SetEnabled(playing.LowPass > 0);
        LowPass.CutoffFrequency = playing.LowPass;
        HighPass.SetEnabled(playing.HighPass > 0);
        HighPass.CutoffFrequency = playing.HighPass;
        Source.Loop = playing.Loop;
        Source.Pitch = playing.Pitch;
        Source.Pan = playing.Pan;

        const auto listen = [&](const std::shared_ptr<const AudioClip>& clip, float& position) {
            AudioSystem::Instance().StartRecording();
            StartAt(clip, playing.Start);
            // Rounded, because 1.5 / (1.0 / 60) may come out just under 90 and a plain cast would
            // then lose a frame. With frames of 1.5 s, 3 s make two.
            const auto frames = static_cast<int>(std::lround(playing.Seconds / playing.FrameSeconds));
            RunFrames(frames, playing.FrameSeconds);
            // Read before Stop, so it tells how far the clip got while it played.
            position = Source.Position();
            if (playing.StopAfter > 0) {
                Source.Stop();
                // The recording goes on after the stop, so that the fade is compared as well.
                RunFor(playing.StopAfter);
            }
            return AudioSystem::Instance().StopRecording();
        };
        float fromMemory = 0;
        float fromFile = 0;
        const AudioClip expected = listen(Static, fromMemory);
        const AudioClip heard = listen(Streamed, fromFile);
        // Two silent recordings would be equal too, so the expected one has to be audible.
        EXPECT_GT(Loudness(expected), 0.02);
        // mismatch stops at the end of the shorter range, so a recording that was cut short could
        // pass without this.
        ASSERT_EQ(heard.Samples().size(), expected.Samples().size());
        const auto [differs, _] = std::ranges::mismatch(heard.Samples(), expected.Samples());
        EXPECT_EQ(differs, heard.Samples().end())
            << "from sample " << (differs - heard.Samples().begin()) << " of " << heard.Samples().size();
        EXPECT_NEAR(fromFile, fromMemory, 1e-4);
    }
}

TEST_F(AudioStreamTest, AStreamedClipKeepsTimeAndEndsAsAStaticOneWithOrWithoutADevice) {
    MakeClips(1, 8000);
    LowPass.SetEnabled(false);
    HighPass.SetEnabled(false);
    // At double pitch the last 0.5 s of the clip takes 0.25 s. After 0.2 s it has moved 0.4 s and
    // stands 0.1 s before the end; after 0.3 s it must be over.
    Source.Pitch = 2;
    for (const bool recording : {false, true}) {
        for (const auto& clip : {Streamed, std::shared_ptr<const AudioClip>(Static)}) {
            // The trace names the device and the kind of clip, since the same checks run for four
            // combinations.
            SCOPED_TRACE(fmt::format("{}, {}", recording ? "recorded" : "silent", clip->IsStreamed()));
            if (recording) AudioSystem::Instance().StartRecording();
            StartAt(clip, kSeconds - 0.5f);
            RunFor(0.2);
            EXPECT_TRUE(Source.IsPlaying());
            // A recorded voice has been heard up to the frame before.
            EXPECT_NEAR(Source.Position(), kSeconds - 0.1f - (recording ? Source.Pitch * kFrame : 0), 0.002);
            RunFor(0.1);
            EXPECT_FALSE(Source.IsPlaying());
            if (recording) {
                EXPECT_GT(Loudness(AudioSystem::Instance().StopRecording()), 0.05);
            }
        }
    }
}

TEST_F(AudioStreamTest, ALoopEndedAsItNearsTheEndStopsThere) {
    MakeClips(1, 8000);
    AudioSystem::Instance().StartRecording();
    for (const auto& clip : {Streamed, std::shared_ptr<const AudioClip>(Static)}) {
        SCOPED_TRACE(clip->IsStreamed() ? "streamed" : "in memory");
        Source.Loop = true;
        StartAt(clip, kSeconds - 0.4f);
        RunFor(0.2);
        // The loop is switched off with 0.2 s left to play. After 0.15 s more the sound is still
        // on, and 0.1 s later it has passed the end without starting over.
        Source.Loop = false;
        RunFor(0.15);
        EXPECT_TRUE(Source.IsPlaying());
        RunFor(0.1);
        EXPECT_FALSE(Source.IsPlaying());
    }
    AudioSystem::Instance().StopRecording();
}

TEST_F(AudioStreamTest, NoVoiceOrBufferOutlivesItsSound) {
    MakeClips(1, 8000);
    AudioSystem::Instance().StartRecording();
    // Counted while recording and before anything plays, so these are the objects this device
    // holds with no voice on it.
    const int sources = LiveObjects(alIsSource);
    const int buffers = LiveObjects(alIsBuffer);

    // The ways a voice can end or be replaced. After "moved" the source plays on from its new
    // place, which is why the loop stops it before counting.
    const std::pair<const char*, std::function<void()>> endings[] = {
        {"stopped", [&] { Source.Stop(); }},
        {"moved", [&] { Source.SetPosition(1); }},
        {"played to its end",
         [&] {
             Source.Loop = false;
             Source.SetPosition(kSeconds - 0.1f);
         }},
        {"taken off", [&] { Speaker.SetActive(false); }},
    };
    for (const auto& [ending, end] : endings) {
        SCOPED_TRACE(ending);
        Speaker.SetActive(true);
        Source.Loop = true;
        StartAt(Streamed, 2);
        RunFor(0.1);
        // Shows that a playing stream does hold buffers of its own; otherwise the equal counts
        // below would say nothing.
        EXPECT_GT(LiveObjects(alIsBuffer), buffers);
        end();
        RunFor(0.3);
        Source.Stop();
        RunFor(0.1);
        EXPECT_EQ(LiveObjects(alIsSource), sources);
        EXPECT_EQ(LiveObjects(alIsBuffer), buffers);
    }

    // Mid-play, the device goes and another comes.
    StartAt(Streamed, 2);
    RunFor(0.1);
    AudioSystem::Instance().StopRecording();
    AudioSystem::Instance().StartRecording();
    Source.Stop();
    RunFor(0.1);
    EXPECT_EQ(LiveObjects(alIsSource), sources);
    EXPECT_EQ(LiveObjects(alIsBuffer), buffers);
    AudioSystem::Instance().StopRecording();
}

TEST_F(AudioStreamTest, ADamagedLongFileFailsAtLoadAsItWouldDecodedWhole) {
    const auto sweep = Sweep(1, 8000);
    sweep->SaveWav(Path);
    const Bytes file = ReadFile(Path).value();
    Bytes threeChannels = file;
    // In a WAV header the channel count starts at byte 22, low byte first.
    threeChannels[22] = 3;
    const std::pair<const char*, Bytes> damages[] = {
        {"empty", ""},
        {"only a header", file.substr(0, 30)},
        {"noise", Bytes(5000, 'x')},
        {"three channels", threeChannels},
        {"cut short", file.substr(0, file.size() / 2 + 1)},
    };
    // From here Load finds "noise" as noise.wav in the test's own folder.
    Services::Install(std::make_unique<Resources>(Data.Path()));
    for (const auto& [damage, bytes] : damages) {
        SCOPED_TRACE(damage);
        Data.Write(damage + std::string(".wav"), bytes);
        std::string problem;
        std::shared_ptr<AudioClip> decoded;
        // Decoding the whole file sets the standard: either it gives a number of frames or it
        // gives the reason for refusal, and loading must come to the same.
        try {
            decoded = AudioClip::Decode(bytes);
        } catch (const std::runtime_error& error) {
            problem = error.what();
        }
        const auto loaded = Resources::Load<AudioClip>(damage);
        if (decoded) {
            ASSERT_TRUE(loaded);
            EXPECT_EQ(loaded->Frames(), decoded->Frames());
        } else {
            EXPECT_FALSE(loaded);
            // The logged line has to carry the very reason that Decode gave, and appear once.
            EXPECT_EQ(TakeLogged(fmt::format("Cannot load {}.wav: {}", Data / damage, problem)), 1);
        }
    }
}

TEST_F(AudioStreamTest, AFileDamagedAfterItsLoadEndsItsVoiceWithAnError) {
    MakeClips(1, 8000);
    struct Damage {
        const char* Name;
        std::function<void()> Harm;
        bool WhilePlaying;
    };
    // Second 1 is still in the file when it is cut to 50,000 bytes, which is about 3.1 s of 16-bit
    // mono at 8000 Hz. Cut beforehand, the voice must fail within 0.1 s all the same. Cut while
    // playing, it may go on until the sound runs out, so it gets 3 s.
    const Damage damages[] = {
        {"removed", [&] { std::filesystem::remove(Path); }, false},
        {"cut short", [&] { std::filesystem::resize_file(Path, 50'000); }, false},
        {"cut short as it plays", [&] { std::filesystem::resize_file(Path, 50'000); }, true},
    };
    AudioSystem::Instance().StartRecording();
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.Name);
        // Makes the file whole again after the last damage. Streamed stays the clip that was
        // opened before any harm was done.
        Static->SaveWav(Path);
        if (!damage.WhilePlaying) damage.Harm();
        StartAt(Streamed, 1);
        RunFor(0.1);
        if (damage.WhilePlaying) damage.Harm();
        RunFor(damage.WhilePlaying ? 3 : 0.1);
        EXPECT_FALSE(Source.IsPlaying());
        EXPECT_EQ(TakeLogged("Cannot play " + Path), 1);
    }
    AudioSystem::Instance().StopRecording();
}

}  // namespace
