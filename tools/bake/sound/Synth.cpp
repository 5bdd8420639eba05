/*
 * Renders a note sample by sample and mixes it into a shared buffer. For each sample, PlayNote
 * takes a level from Envelope, a pitch and a cutoff from Glide, a raw value from the oscillator
 * and, if the voice has a filter, a shaped one from SweptFilter. The oscillator and the filter
 * carry state from one sample to the next, so each note gets its own pair and runs them in order
 * of time.
 */
#include "bake/sound/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace bake {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
constexpr float kStep = 1.0f / kSampleRate;
// The filter's tangent grows without bound towards half the sample rate, 16000 Hz, so cutoffs stop
// at 14400 Hz.
constexpr float kHighestCutoff = 0.45f * kSampleRate;

float Fraction(float value) { return value - std::floor(value); }

/// Even steps in pitch, not in hertz.
float Glide(const std::vector<float>& points, float progress) {
    // With points 200, 400 and 100, a progress of 0.25 gives position 0.5 and so 200 * 2^0.5,
    // about 283. From progress 1 on, the last point holds. There must be at least one point, and
    // all must be above zero.
    const float position = std::min(progress, 1.0f) * static_cast<float>(points.size() - 1);
    const auto from = static_cast<size_t>(position);
    if (from + 1 >= points.size()) return points.back();
    return points[from] * std::pow(points[from + 1] / points[from], Fraction(position));
}

float Envelope(const Voice& voice, float time, float length) {
    const float rise = std::min(time / voice.Attack, 1.0f);
    // After Decay seconds, exp(-3) or about 5% of the way down to Sustain is left.
    const float body = std::lerp(voice.Sustain, 1.0f, std::exp(-3 * time / voice.Decay));
    // Stays 1 until the length is over, then falls to 0 within Release; the square below lets the
    // end flatten out.
    const float fall = std::clamp(1 - (time - length) / voice.Release, 0.0f, 1.0f);
    return rise * body * fall * fall;
}

/// A saw whose jump is rounded over a sample on each side, which keeps it from aliasing.
float Saw(float phase, float step) {
    // Both corrections reach 1 at the jump, so the ends at 1 and -1 meet at 0.
    const float afterJump = std::max(1 - phase / step, 0.0f);
    const float beforeJump = std::max(1 - (1 - phase) / step, 0.0f);
    return 2 * phase - 1 + afterJump * afterJump - beforeJump * beforeJump;
}

class Oscillator {
public:
    // Seeding with the note's first sample makes the noise the same in every bake. The voice is
    // kept by reference and must outlive the oscillator.
    Oscillator(const Voice& voice, size_t seed) : _voice(voice), _random(seed + 1) {}

    float Next(float hertz, float envelope) {
        const float step = hertz * kStep;
        // Noise holds each value for one period, so it has a pitch too.
        if (_phase + step >= 1) _held = 2 * static_cast<float>(_random()) / static_cast<float>(_random.max()) - 1;
        _phase = Fraction(_phase + step);
        _ringPhase = Fraction(_ringPhase + step * _voice.RingRatio);
        // RingDepth is in radians, hence the division by a turn. The sine can push the phase below
        // 0, which Fraction wraps back: -0.25 becomes 0.75.
        const float phase = Fraction(_phase + _voice.RingDepth * envelope * std::sin(kTurn * _ringPhase) / kTurn);
        switch (_voice.Shape) {
            case Wave::Sine: return std::sin(kTurn * phase);
            case Wave::Triangle: return 4 * std::abs(Fraction(phase + 0.75f) - 0.5f) - 1;
            // The slopes of two saws cancel and leave two levels. A Duty of 0.25 gives 1.5 for a
            // quarter of the period and -0.5 for the rest, so the mean stays 0.
            case Wave::Pulse: return Saw(phase, step) - Saw(Fraction(phase + _voice.Duty), step);
            case Wave::Saw: return Saw(phase, step);
            case Wave::Noise: return _held;
        }
        return 0;
    }

private:
    const Voice& _voice;
    std::minstd_rand _random;
    float _phase = 0;
    float _ringPhase = 0;
    float _held = 0;
};

/// A state-variable filter, which stays stable while its cutoff sweeps.
class SweptFilter {
public:
    float Next(float input, Filter pass, float cutoff) {
        const float damping = pass == Filter::Band ? 0.5f : 1.2f;
        const float gain = std::tan(kTurn / 2 * std::min(cutoff, kHighestCutoff) * kStep);
        // Solves for this sample's high, band and low together, since each depends on the others;
        // the two states carry over to the next sample.
        const float high = (input - (damping + gain) * _bandState - _lowState) / (1 + gain * (damping + gain));
        const float band = gain * high + _bandState;
        const float low = gain * band + _lowState;
        _bandState = band + gain * high;
        _lowState = low + gain * band;
        if (pass == Filter::Band) return band;
        return pass == Filter::Low ? low : high;
    }

private:
    float _bandState = 0;
    float _lowState = 0;
};

}  // namespace

void PlayNote(std::vector<float>& samples, const Voice& voice, float start, float length,
              const std::vector<float>& pitches) {
    const auto first = static_cast<size_t>(start * kSampleRate);
    const auto count = static_cast<size_t>((length + voice.Release) * kSampleRate) + 1;
    samples.resize(std::max(samples.size(), first + count));

    Oscillator oscillator(voice, first);
    SweptFilter filter;
    for (size_t index = 0; index < count; ++index) {
        const float time = static_cast<float>(index) * kStep;
        // A note of zero length would otherwise divide by zero.
        const float progress = time / std::max(length, kStep);
        const float envelope = Envelope(voice, time, length);
        const float vibrato = std::exp2(voice.VibratoSemitones / 12 * std::sin(kTurn * voice.VibratoRate * time));
        float value = oscillator.Next(Glide(pitches, progress) * vibrato, envelope);
        if (voice.Pass != Filter::None) value = filter.Next(value, voice.Pass, Glide(voice.Cutoffs, progress));
        samples[first + index] += value * envelope * voice.Volume;
    }
}

}  // namespace bake
