/*
 * Turns sound files and bytes into 16-bit samples with libsndfile. Decode reads everything at
 * once, and so does Open for formats whose seeks may miss. Otherwise Open reads just the header: a
 * short sound loads its samples when they are first asked for, and a long one is left to
 * AudioStream, which reads it in pieces. Since such clips keep a path and the header's figures,
 * the file is checked against them whenever it is opened again.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <stdexcept>

#include <fmt/core.h>
#include <sndfile.h>

#include "engine/core/Logger.h"

namespace {

constexpr int kMaxChannels = 2;
constexpr int kMaxSampleRate = 192'000;
// 43,200,000 frames, which is fifteen minutes at 48 kHz but half of that at 96 kHz.
constexpr sf_count_t kMaxFrames = sf_count_t{15} * 60 * 48'000;

using SoundFile = std::unique_ptr<SNDFILE, decltype(&sf_close)>;

void Require(bool condition, std::string_view problem) {
    if (!condition) throw std::runtime_error(fmt::format("the sound {}", problem));
}

/// What the header must say of any sound that is to play.
void CheckHeader(SNDFILE* file, const SF_INFO& info) {
    // A failed open arrives here as a null file. An empty sound must be refused because
    // AudioStream::Seek divides by the number of frames.
    Require(file && info.frames > 0 && info.samplerate <= kMaxSampleRate, "is damaged");
    Require(info.channels <= kMaxChannels, "has more than two channels");
    Require(info.frames <= kMaxFrames, "is too long");
}

/// Whether the library can start reading at any frame. Its seeks in compressed files may land some frames away.
bool SeeksExactly(const SF_INFO& info) {
    switch (info.format & SF_FORMAT_SUBMASK) {
        case SF_FORMAT_PCM_S8:
        case SF_FORMAT_PCM_U8:
        case SF_FORMAT_PCM_16:
        case SF_FORMAT_PCM_24:
        case SF_FORMAT_PCM_32:
        case SF_FORMAT_FLOAT:
        case SF_FORMAT_DOUBLE: return true;
        // Open decodes these whole, however long they are.
        default: return false;
    }
}

std::vector<int16_t> ReadWhole(SNDFILE* file, const SF_INFO& info) {
    // CheckHeader has to come first: its limits keep this to 86,400,000 samples at most.
    std::vector<int16_t> samples(static_cast<size_t>(info.frames * info.channels));
    // Values beyond the 16-bit range are held at its ends; unclipped, they could wrap round to the
    // opposite sign.
    sf_command(file, SFC_SET_CLIPPING, nullptr, SF_TRUE);
    Require(sf_readf_short(file, samples.data(), info.frames) == info.frames, "is cut short");
    return samples;
}

std::shared_ptr<AudioClip> DecodeWhole(SNDFILE* file, const SF_INFO& info) {
    return std::make_shared<AudioClip>(ReadWhole(file, info), info.channels, info.samplerate);
}

/// A sound file on disk. It is opened here rather than by the library, so that a file that isn't there fails as
/// unreadable, not as damaged; the library leaves the descriptor to us, so that it is closed once whatever happens.
class DiskFile {
public:
    DiskFile(const std::string& path, SF_INFO& info) : _file(std::fopen(path.c_str(), "rbe"), std::fclose) {
        if (!_file) throw std::runtime_error("the file cannot be read");
        // Opening fills in info. A failure is not reported here but leaves a null sound, which
        // CheckHeader turns into an error.
        _sound.reset(sf_open_fd(fileno(_file.get()), SFM_READ, &info, SF_FALSE));
    }

    SNDFILE* Sound() const { return _sound.get(); }

private:
    std::unique_ptr<std::FILE, decltype(&std::fclose)> _file;
    // After the file, so that it closes first.
    SoundFile _sound{nullptr, sf_close};
};

/// Lets the library read bytes in memory as a file.
struct MemoryFile {
    // A view, so the bytes must outlive the reading.
    std::string_view Bytes;
    sf_count_t Position = 0;

    static MemoryFile& Of(void* self) { return *static_cast<MemoryFile*>(self); }
    static sf_count_t Size(void* self) { return std::ssize(Of(self).Bytes); }
    static sf_count_t Tell(void* self) { return Of(self).Position; }

    static sf_count_t Seek(sf_count_t offset, int whence, void* self) {
        const sf_count_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? Tell(self) : Size(self);
        // The target is kept within the bytes. At position 40 of 100, an offset of -60 from there
        // lands on 0, and one of 90 lands on 100.
        return Of(self).Position = base + std::clamp(offset, -base, Size(self) - base);
    }

    static sf_count_t Read(void* target, sf_count_t count, void* self) {
        MemoryFile& file = Of(self);
        // At the end this copies nothing, which the library takes as the end of the file. A
        // position beyond the end would throw, but Seek's clamp prevents one.
        const auto copied = static_cast<sf_count_t>(file.Bytes.copy(static_cast<char*>(target), count, file.Position));
        file.Position += copied;
        return copied;
    }
};

/// Sounds may be loaded on any thread.
struct OnDiskClips {
    static inline std::mutex Lock;
    // Weak, so that being listed keeps no clip alive.
    static inline std::vector<std::weak_ptr<const AudioClip>> All;
};

}  // namespace

// Needs at least one channel, as the frame count divides by it: 6 samples in stereo are 3 frames.
AudioClip::AudioClip(std::vector<int16_t> samples, int channels, int sampleRate)
    : _samples(std::move(samples)),
      _channels(channels),
      _sampleRate(sampleRate),
      _frames(std::ssize(_samples) / channels) {}

AudioClip::AudioClip(Streamed, std::string path, int channels, int sampleRate, int64_t frames)
    : _path(std::move(path)), _streamed(true), _channels(channels), _sampleRate(sampleRate), _frames(frames) {}

// The tag alone tells this from the streamed constructor, which takes the same values.
AudioClip::AudioClip(OnDisk, std::string path, int channels, int sampleRate, int64_t frames)
    : _path(std::move(path)), _channels(channels), _sampleRate(sampleRate), _frames(frames) {}

std::shared_ptr<AudioClip> AudioClip::Decode(std::string_view bytes) {
    MemoryFile memory{bytes};
    SF_VIRTUAL_IO access{MemoryFile::Size, MemoryFile::Seek, MemoryFile::Read, nullptr, MemoryFile::Tell};
    SF_INFO info{};
    // The library keeps the address of the memory file and calls back into it, so that object is
    // declared first and outlives this one.
    const SoundFile file(sf_open_virtual(&access, SFM_READ, &info, &memory), sf_close);
    CheckHeader(file.get(), info);
    return DecodeWhole(file.get(), info);
}

std::shared_ptr<AudioClip> AudioClip::Open(const std::string& path) {
    SF_INFO info{};
    const DiskFile file(path, info);
    CheckHeader(file.Sound(), info);
    // AudioStream relies on landing on the very frame it asks for, so only formats that seek
    // exactly go further.
    if (!SeeksExactly(info)) return DecodeWhole(file.Sound(), info);
    if (static_cast<double>(info.frames) <= double{kStreamedAboveSeconds} * info.samplerate) {
        // Its samples are read when a device first wants them: without one, never.
        std::shared_ptr<AudioClip> clip(new AudioClip(OnDisk{}, path, info.channels, info.samplerate, info.frames));
        const std::scoped_lock lock(OnDiskClips::Lock);
        // Sweeping at each addition keeps the list from growing with every sound ever opened.
        std::erase_if(OnDiskClips::All, [](const auto& kept) { return kept.expired(); });
        OnDiskClips::All.push_back(clip);
        return clip;
    }
    return std::shared_ptr<AudioClip>(new AudioClip(Streamed{}, path, info.channels, info.samplerate, info.frames));
}

void AudioClip::ForEachOnDisk(const std::function<void(const std::shared_ptr<const AudioClip>&)>& visit) {
    // Strong references are gathered under the lock and visited after it is released. A visitor
    // may then open other sounds without a deadlock, and no clip dies while it is being visited.
    std::vector<std::shared_ptr<const AudioClip>> alive;
    {
        const std::scoped_lock lock(OnDiskClips::Lock);
        for (const auto& kept : OnDiskClips::All) {
            if (auto clip = kept.lock()) alive.push_back(std::move(clip));
        }
    }
    for (const auto& clip : alive) visit(clip);
}

std::span<const int16_t> AudioClip::Samples() const {
    // Samples already loaded are returned as they are. A streamed clip gives an empty span, and a
    // clip without a path has nothing to load from.
    if (!_samples.empty() || _streamed || _path.empty()) return _samples;
    try {
        SF_INFO info{};
        const DiskFile file(_path, info);
        CheckHeader(file.Sound(), info);
        // The file may have changed since its clip was made.
        Require(info.channels == _channels && info.samplerate == _sampleRate && info.frames == _frames, "has changed");
        _samples = ReadWhole(file.Sound(), info);
    } catch (const std::runtime_error& error) {
        // The samples stay empty after a failure, so the caller gets an empty span and the next
        // call tries the file again.
        Logger::Error(fmt::format("{} can't be played: {}", _path, error.what()));
    }
    return _samples;
}

void AudioClip::ReleaseSamples() const {
    // Without a path the samples could not be read again, so they must stay.
    if (_streamed || _path.empty()) return;
    // The swap frees the storage, which clearing would keep. Spans handed out by Samples are
    // invalid from here on.
    std::vector<int16_t>().swap(_samples);
}

void AudioClip::SaveWav(const std::string& path) const {
    SF_INFO info{.samplerate = _sampleRate, .channels = _channels, .format = SF_FORMAT_WAV | SF_FORMAT_PCM_16};
    const SoundFile file(sf_open(path.c_str(), SFM_WRITE, &info), sf_close);
    const std::span<const int16_t> samples = Samples();
    // This call counts single samples, where sf_readf_short counts frames.
    if (!file || sf_write_short(file.get(), samples.data(), std::ssize(samples)) != std::ssize(samples)) {
        // For a null file the library gives the error of the last failed open.
        throw std::runtime_error(fmt::format("Cannot write {}: {}", path, sf_strerror(file.get())));
    }
}

struct AudioStream::File {
    // Must stand before Disk, whose constructor fills it in; initialized afterwards, it would wipe
    // those figures.
    SF_INFO Info{};
    DiskFile Disk;

    explicit File(const std::string& path) : Disk(path, Info) {}
};

AudioStream::AudioStream(const AudioClip& clip)
    : _file(std::make_unique<File>(clip.StreamedFrom())), _channels(clip.Channels()), _frames(clip.Frames()) {
    const SF_INFO& info = _file->Info;
    // The file may have changed since its clip was made.
    CheckHeader(_file->Disk.Sound(), info);
    Require(info.channels == clip.Channels() && info.samplerate == clip.SampleRate() && info.frames == clip.Frames(),
            "has changed");
    sf_command(_file->Disk.Sound(), SFC_SET_CLIPPING, nullptr, SF_TRUE);
}

// These are defaulted here because File must be a complete type where its unique_ptr is destroyed.
AudioStream::AudioStream(AudioStream&&) noexcept = default;
AudioStream& AudioStream::operator=(AudioStream&&) noexcept = default;
AudioStream::~AudioStream() = default;

void AudioStream::Seek(int64_t frame) {
    // Positions past the end wrap: in a sound of 1000 frames, 2500 means 500.
    frame %= _frames;
    Require(sf_seek(_file->Disk.Sound(), frame, SEEK_SET) == frame, "is damaged");
    _frame = frame;
}

// Counts in frames, not samples. Without looping it may return fewer than were wanted, and it
// leaves the rest of the span untouched.
int64_t AudioStream::Read(std::span<int16_t> samples, bool loop) {
    const int64_t wanted = std::ssize(samples) / _channels;
    int64_t read = 0;
    while (read < wanted) {
        if (AtEnd()) {
            if (!loop) break;
            Seek(0);
        }
        // A piece stops at the end of the sound. With 300 frames wanted at 900 of 1000, a looping
        // read takes 100, seeks to the start and takes 200.
        const int64_t piece = std::min(wanted - read, _frames - _frame);
        Require(sf_readf_short(_file->Disk.Sound(), samples.data() + read * _channels, piece) == piece, "is cut short");
        read += piece;
        _frame += piece;
    }
    return read;
}
