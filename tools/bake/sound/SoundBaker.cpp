/*
 * Plays a list of statements into one buffer of samples and scales it to a chosen peak. Steps act
 * in order on shared state: voices must be defined before they are played, a tempo holds for later
 * bars, and an echo or loop works on what has been recorded so far. An echo after a loop would
 * lengthen the buffer again.
 */
#include "bake/sound/SoundBaker.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "bake/sound/Synth.h"
#include "bake/source/Names.h"

namespace bake {
namespace {

constexpr float kBeatsPerBar = 4;
// A note ends a little before the next, so that repeated notes are heard apart.
constexpr float kGate = 0.9f;
constexpr int kEchoes = 3;

size_t ToSamples(float seconds) { return static_cast<size_t>(std::lround(seconds * kSampleRate)); }

class Recording {
public:
    void Run(const Statement& step) {
        if (step.Verb == "voice") {
            _voices.Define(step.Word(0), ParseVoice(step));
        } else if (step.Verb == "play") {
            PlayNote(_samples, _voices.At(step, 0), ParseSeconds(step, 1), ParseSeconds(step, 2),
                     ParsePitches(step, 3));
        } else if (step.Verb == "tempo") {
            // At 120 beats a minute a bar lasts 4 * 60 / 120 = 2 seconds, the same as the default.
            _barSeconds = kBeatsPerBar * 60 / static_cast<float>(step.Amount(0));
        } else if (step.Verb == "bars") {
            PlayBars(step);
        } else if (step.Verb == "echo") {
            Echo(ToSamples(ParseSeconds(step, 0)), step.Number(1));
        } else if (step.Verb == "loop") {
            WrapAround(ToSamples(static_cast<float>(step.Amount(0)) * _barSeconds));
        } else if (step.Verb == "peak") {
            if (step.Number(0) >= 0) step.Fail("the peak is below 0 dB");
            // Turns decibels into an amplitude: -20 gives 0.1.
            _peak = std::pow(10.0f, step.Number(0) / 20);
        } else {
            step.FailUnknown();
        }
    }

    std::vector<float> Finish() && {
        float loudest = 0;
        for (const float sample : _samples) loudest = std::max(loudest, std::abs(sample));
        // Silence has no peak to scale from, and the division below would be by 0.
        if (loudest == 0) throw std::runtime_error("the sound is silent");
        for (float& sample : _samples) sample *= _peak / loudest;
        return std::move(_samples);
    }

private:
    // bars VOICE FIRST [TIMES]: each row is a bar, shared evenly by its steps.
    void PlayBars(const Statement& step) {
        if (step.Rows.empty()) step.Fail("'bars' needs rows of notes");
        const int times = step.Count() > 2 ? step.Amount(2) : 1;
        // Bars are numbered from 1 in the source. The counter runs on through the repeats, so two
        // rows played three times fill six bars in a row.
        int bar = step.Amount(1) - 1;
        for (int time = 0; time < times; ++time) {
            for (const std::string& row : step.Rows)
                PlayBar(step, SplitWords(row), static_cast<float>(bar++) * _barSeconds);
        }
    }

    /// A step is a rest ".", a tie "-", or notes: "C4,E4" sound together and "C4>E4" glide.
    void PlayBar(const Statement& step, const std::vector<std::string>& steps, float start) {
        for (size_t index = 0; index < steps.size(); ++index) {
            // Ties after a note are counted with it below, so one met here adds nothing; at the
            // start of a row it acts as a rest.
            if (steps[index] == "." || steps[index] == "-") continue;
            size_t end = index + 1;
            while (end < steps.size() && steps[end] == "-") ++end;
            // Eight steps in a 2-second bar last 0.25 seconds each, and a note with one tie sounds
            // for 2 * 0.25 * 0.9 = 0.45 seconds.
            const float stepSeconds = _barSeconds / static_cast<float>(steps.size());
            for (const auto note : std::views::split(steps[index], ',')) {
                std::vector<float> pitches;
                for (const auto pitch : std::views::split(note, '>')) {
                    pitches.push_back(ParsePitch(step, {pitch.begin(), pitch.end()}));
                }
                if (pitches.empty()) step.Fail("'" + steps[index] + "' lacks a note");
                PlayNote(_samples, _voices.At(step, 0), start + static_cast<float>(index) * stepSeconds,
                         static_cast<float>(end - index) * stepSeconds * kGate, pitches);
            }
        }
    }

    void Echo(size_t delay, float feedback) {
        // The copy keeps the echoes from feeding on one another while they are added in place.
        // With a feedback of 0.5 they come at 0.5, 0.25 and 0.125 of the original.
        const std::vector<float> dry = _samples;
        _samples.resize(dry.size() + kEchoes * delay);
        float gain = 1;
        for (int echo = 1; echo <= kEchoes; ++echo) {
            gain *= feedback;
            for (size_t index = 0; index < dry.size(); ++index) _samples[index + echo * delay] += dry[index] * gain;
        }
    }

    /// What rings on past the end is heard at the start, so the loop has no seam.
    void WrapAround(size_t length) {
        // The remainder folds a tail longer than the loop over it several times.
        for (size_t index = length; index < _samples.size(); ++index) _samples[index % length] += _samples[index];
        // Also pads a recording shorter than the loop with silence.
        _samples.resize(length);
    }

    Names<Voice> _voices{"voice"};
    std::vector<float> _samples;
    float _barSeconds = 2;
    float _peak = 0.5f;
};

}  // namespace

std::vector<float> BakeSound(const Statements& source) {
    Recording recording;
    for (const Statement& step : source) recording.Run(step);
    return std::move(recording).Finish();
}

}  // namespace bake
