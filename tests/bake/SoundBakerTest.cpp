/*
 * Bakes sound sources to samples and measures them instead of comparing them with stored audio.
 * Pitch is judged by counting zero crossings over a stretch of time, and clicks by the height of
 * the first and last samples. The last test applies such limits to the game's own sound folder.
 */
#include <algorithm>
#include <cmath>
#include <filesystem>

#include "bake/BakeTest.h"
#include "bake/sound/SoundBaker.h"
#include "bake/sound/Synth.h"
#include "bake/source/SourceReader.h"

namespace {

using SoundBakerTest = BakeTest;

// A plain wave rises through zero once a period, so the count over one second is its frequency in
// hertz, and silence gives 0. A stretch that runs past the samples throws from at().
int RisingCrossings(const std::vector<float>& samples, float fromSeconds, float toSeconds) {
    int count = 0;
    const auto first = static_cast<size_t>(fromSeconds * bake::kSampleRate);
    for (size_t index = first + 1; index < static_cast<size_t>(toSeconds * bake::kSampleRate); ++index) {
        count += samples.at(index - 1) < 0 && samples.at(index) >= 0;
    }
    return count;
}

TEST_F(SoundBakerTest, NotesHaveTheirPitchAndTheirPlaceInTheBar) {
    // A beat lasts one second at tempo 60, so bar 2 starts at 4. The dash holds A4 until 6, the
    // dot is silent until 7, and C#5 follows.
    const std::vector<float> samples = bake::BakeSound(Source("voice a\ntempo 60\nbars a 2\n|A4 - . C#5"));
    EXPECT_EQ(RisingCrossings(samples, 0, 4), 0);
    EXPECT_NEAR(RisingCrossings(samples, 4.5f, 5.5f), 440, 1);
    EXPECT_EQ(RisingCrossings(samples, 6, 7), 0);
    EXPECT_NEAR(RisingCrossings(samples, 7, 7.5f), 554 / 2, 1);
}

TEST_F(SoundBakerTest, AnEffectMeetsItsPeakAndNeverClicksEvenWithNoEnvelope) {
    const std::vector<float> samples =
        bake::BakeSound(Source("peak -6\nvoice a\n  wave pulse\n  envelope 0 0 1 0\nplay a 0 0.1003 300"));
    // A peak of -6 dB is 10^(-6/20), about 0.501. The projection finds the sample furthest from
    // zero but returns it with its sign, hence the outer abs.
    EXPECT_NEAR(std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); })), 0.501f, 0.001f);
    EXPECT_NEAR(samples.front(), 0, 0.002f);
    EXPECT_NEAR(samples.back(), 0, 0.002f);
}

TEST_F(SoundBakerTest, ALoopCarriesItsLastNoteAcrossTheSeam) {
    // The note runs from 0.8 to 1.2 s in a loop of one second, so its last 0.2 s sound at the
    // start: 101 Hz for 0.2 s is about 20 periods.
    const std::vector<float> samples = bake::BakeSound(Source("tempo 240\nvoice a\nplay a 0.8 0.4 101\nloop 1"));
    ASSERT_EQ(std::ssize(samples), bake::kSampleRate);
    EXPECT_NEAR(RisingCrossings(samples, 0, 0.2f), 20, 1);
    EXPECT_NEAR(samples.front(), samples.back(), 0.01f);
}

TEST_F(SoundBakerTest, EverySoundOfTheGameStartsAndEndsWithoutAStep) {
    // Within the rounding of 16 bits, and a rise to the peak no faster than half a millisecond.
    constexpr float kSilent = 0.001f;
    constexpr size_t kFastestRise = bake::kSampleRate / 2000;
    const std::filesystem::path sounds = std::filesystem::path(PIMLO_ART) / "Sound";
    int checked = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sounds)) {
        if (entry.path().extension() != ".sound") continue;
        const std::string name = entry.path().filename().string();
        const std::vector<float> samples = bake::BakeSound(bake::ReadSource(entry.path()));
        // With more than two rises' worth of samples, the windows at the start and the end cannot
        // overlap.
        ASSERT_GT(samples.size(), 2 * kFastestRise) << name;
        ++checked;
        // Music loops, so its end leads into its start.
        if (entry.path().parent_path().filename() == "Music") {
            EXPECT_NEAR(samples.back(), samples.front(), kSilent) << name;
            continue;
        }
        const float peak = std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
        for (size_t index = 0; index < kFastestRise; ++index) {
            // The limit climbs in a straight line: halfway through the window a sample may reach
            // half the peak, plus kSilent.
            const float allowed = peak * static_cast<float>(index) / kFastestRise + kSilent;
            EXPECT_LE(std::abs(samples[index]), allowed) << name << " starts on a step at sample " << index;
            EXPECT_LE(std::abs(samples[samples.size() - 1 - index]), allowed) << name << " ends on a step";
        }
    }
    // Without this, a folder with no sounds in it would pass.
    EXPECT_GT(checked, 20);
}

}  // namespace
