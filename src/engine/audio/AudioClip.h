#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// A sound held in memory as 16-bit samples, mono or interleaved stereo.
class AudioClip {
public:
    static constexpr std::string_view kExtensions[] = {".wav", ".ogg"};

    AudioClip(std::vector<int16_t> samples, int channels, int sampleRate);

    /// Throws std::runtime_error when the file is damaged.
    static std::shared_ptr<AudioClip> Decode(std::string_view bytes);
    /// Writes a 16-bit WAV file. Throws std::runtime_error.
    void SaveWav(const std::string& path) const;

    std::span<const int16_t> Samples() const { return _samples; }
    int Channels() const { return _channels; }
    int SampleRate() const { return _sampleRate; }
    /// In seconds.
    float Length() const { return static_cast<float>(_samples.size()) / static_cast<float>(_channels * _sampleRate); }

private:
    std::vector<int16_t> _samples;
    int _channels;
    int _sampleRate;
};
