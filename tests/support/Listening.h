#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/AudioClip.h"

/// Test tones, and measurements of a recorded mix.
namespace Listening {

constexpr float kFullScale = 32768;

inline std::shared_ptr<AudioClip> Tone(float hertz, float seconds, float amplitude = 0.5f, int rate = 44'100) {
    std::vector<int16_t> samples(static_cast<size_t>(seconds * rate));
    for (size_t i = 0; i < samples.size(); ++i) {
        samples[i] = static_cast<int16_t>(amplitude * kFullScale * std::sin(2 * std::numbers::pi * hertz * i / rate));
    }
    return std::make_shared<AudioClip>(std::move(samples), 1, rate);
}

/// The root mean square of one channel, from 0 to 1.
inline float Loudness(const AudioClip& clip, int channel = 0) {
    const auto samples = clip.Samples();
    double sum = 0;
    for (size_t i = channel; i < samples.size(); i += clip.Channels()) sum += std::pow(samples[i] / kFullScale, 2);
    return static_cast<float>(std::sqrt(sum * clip.Channels() / samples.size()));
}

/// Below this there is only dither.
constexpr float kSilence = 0.0001f;

/// The pitch of a single tone, by its rises through zero.
inline float Hertz(const AudioClip& clip) {
    const auto samples = clip.Samples();
    constexpr int kAboveDither = 16;
    int rises = 0;
    bool high = true;
    for (size_t i = 0; i < samples.size(); i += clip.Channels()) {
        if (std::abs(samples[i]) < kAboveDither) continue;
        rises += !high && samples[i] > 0;
        high = samples[i] > 0;
    }
    return static_cast<float>(rises) / clip.Length();
}

/// Of all the 10 ms stretches of the mix, in both channels, the largest share of a stretch's energy that lies above
/// `hertz`, in dB. A click shows here, since it sounds at every frequency. Stretches below -60 dBFS are left out:
/// the rounding to 16 bits alone puts a quarter of its noise up there.
float WorstShareAbove(const AudioClip& clip, float hertz);

}  // namespace Listening
