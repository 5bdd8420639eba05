#pragma once

#include <cmath>
#include <numbers>

#include "engine/audio/AudioClip.h"

/// Test tones, and measurements of a recorded mix.
namespace Listening {

constexpr float kFullScale = 32768;

inline std::shared_ptr<AudioClip> Tone(float hertz, float seconds, float amplitude = 0.5f) {
    constexpr int kRate = 44'100;
    std::vector<int16_t> samples(static_cast<size_t>(seconds * kRate));
    for (size_t i = 0; i < samples.size(); ++i) {
        samples[i] = static_cast<int16_t>(amplitude * kFullScale * std::sin(2 * std::numbers::pi * hertz * i / kRate));
    }
    return std::make_shared<AudioClip>(std::move(samples), 1, kRate);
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

}  // namespace Listening
