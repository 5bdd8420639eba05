#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>
#include <sndfile.h>

namespace {

constexpr int kMaxChannels = 2;
constexpr int kMaxSampleRate = 192'000;
constexpr sf_count_t kMaxFrames = sf_count_t{15} * 60 * 48'000;

using SoundFile = std::unique_ptr<SNDFILE, decltype(&sf_close)>;

/// Lets the library read bytes in memory as a file.
struct MemoryFile {
    std::string_view Bytes;
    sf_count_t Position = 0;

    static MemoryFile& Of(void* self) { return *static_cast<MemoryFile*>(self); }
    static sf_count_t Size(void* self) { return std::ssize(Of(self).Bytes); }
    static sf_count_t Tell(void* self) { return Of(self).Position; }

    static sf_count_t Seek(sf_count_t offset, int whence, void* self) {
        const sf_count_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? Tell(self) : Size(self);
        return Of(self).Position = base + std::clamp(offset, -base, Size(self) - base);
    }

    static sf_count_t Read(void* target, sf_count_t count, void* self) {
        MemoryFile& file = Of(self);
        const auto copied = static_cast<sf_count_t>(file.Bytes.copy(static_cast<char*>(target), count, file.Position));
        file.Position += copied;
        return copied;
    }
};

}  // namespace

AudioClip::AudioClip(std::vector<int16_t> samples, int channels, int sampleRate)
    : _samples(std::move(samples)), _channels(channels), _sampleRate(sampleRate) {}

std::shared_ptr<AudioClip> AudioClip::Decode(std::string_view bytes) {
    const auto require = [](bool condition, std::string_view problem) {
        if (!condition) throw std::runtime_error(fmt::format("the sound {}", problem));
    };
    MemoryFile memory{bytes};
    SF_VIRTUAL_IO access{MemoryFile::Size, MemoryFile::Seek, MemoryFile::Read, nullptr, MemoryFile::Tell};
    SF_INFO info{};
    const SoundFile file(sf_open_virtual(&access, SFM_READ, &info, &memory), sf_close);
    require(file && info.frames > 0 && info.samplerate <= kMaxSampleRate, "is damaged");
    require(info.channels <= kMaxChannels, "has more than two channels");
    require(info.frames <= kMaxFrames, "is too long");

    std::vector<int16_t> samples(static_cast<size_t>(info.frames * info.channels));
    sf_command(file.get(), SFC_SET_CLIPPING, nullptr, SF_TRUE);
    require(sf_readf_short(file.get(), samples.data(), info.frames) == info.frames, "is cut short");
    return std::make_shared<AudioClip>(std::move(samples), info.channels, info.samplerate);
}

void AudioClip::SaveWav(const std::string& path) const {
    SF_INFO info{.samplerate = _sampleRate, .channels = _channels, .format = SF_FORMAT_WAV | SF_FORMAT_PCM_16};
    const SoundFile file(sf_open(path.c_str(), SFM_WRITE, &info), sf_close);
    if (!file || sf_write_short(file.get(), _samples.data(), std::ssize(_samples)) != std::ssize(_samples)) {
        throw std::runtime_error(fmt::format("Cannot write {}: {}", path, sf_strerror(file.get())));
    }
}
