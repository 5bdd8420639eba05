#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// A sound as 16-bit samples, mono or interleaved stereo: held in memory, or, when long, streamed from its file.
class AudioClip {
public:
    static constexpr std::string_view kExtensions[] = {".wav", ".ogg"};
    /// An uncompressed file longer than this is streamed as it plays: decoded whole, music would hold megabytes for
    /// the whole game.
    static constexpr float kStreamedAboveSeconds = 8;

    AudioClip(std::vector<int16_t> samples, int channels, int sampleRate);

    /// Throws std::runtime_error when the file is damaged.
    static std::shared_ptr<AudioClip> Decode(std::string_view bytes);
    /// Decodes a compressed file whole. Of an uncompressed one it reads only the header: a long one is streamed, a
    /// short one read whole when its samples are first wanted. Throws std::runtime_error when the file can't be read
    /// or its header is damaged.
    static std::shared_ptr<AudioClip> Open(const std::string& path);
    /// Writes a 16-bit WAV file. Throws std::runtime_error.
    void SaveWav(const std::string& path) const;

    /// Empty when streamed. A short sound file is read again here after `ReleaseSamples`; empty if it can no longer
    /// be read.
    std::span<const int16_t> Samples() const;
    /// Lets the samples go where they can be read again from their file: once the sound device holds a copy, a
    /// second one in the game's memory is of no use.
    void ReleaseSamples() const;
    /// Each clip alive whose samples can be read again from its file.
    static void ForEachOnDisk(const std::function<void(const std::shared_ptr<const AudioClip>&)>& visit);
    /// The file that a streamed clip is read from, else empty.
    const std::string& StreamedFrom() const { return _streamed ? _path : kNoPath; }
    bool IsStreamed() const { return _streamed; }

    int Channels() const { return _channels; }
    int SampleRate() const { return _sampleRate; }
    int64_t Frames() const { return _frames; }
    /// In seconds.
    float Length() const { return static_cast<float>(_frames) / static_cast<float>(_sampleRate); }

private:
    static inline const std::string kNoPath;

    struct Streamed {};
    AudioClip(Streamed, std::string path, int channels, int sampleRate, int64_t frames);
    struct OnDisk {};
    AudioClip(OnDisk, std::string path, int channels, int sampleRate, int64_t frames);

    mutable std::vector<int16_t> _samples;
    /// Of a streamed clip, or of a short one whose samples may be released.
    std::string _path;
    bool _streamed = false;
    int _channels;
    int _sampleRate;
    int64_t _frames;
};

/// Reads a streamed clip from its file, a piece at a time. Each playing voice has its own.
class AudioStream {
public:
    /// Throws std::runtime_error when the file can no longer be read.
    explicit AudioStream(const AudioClip& clip);
    AudioStream(AudioStream&&) noexcept;
    AudioStream& operator=(AudioStream&&) noexcept;
    ~AudioStream();

    /// Reading goes on from that frame, taken modulo the clip's length.
    void Seek(int64_t frame);
    /// Fills `samples`, a whole number of frames, going on from the start when `loop` meets the end. Returns the
    /// frames read: fewer only where a clip that doesn't loop ends. Throws std::runtime_error when the file fails.
    int64_t Read(std::span<int16_t> samples, bool loop);
    /// The next frame to be read.
    int64_t Frame() const { return _frame; }
    bool AtEnd() const { return _frame == _frames; }

private:
    struct File;

    std::unique_ptr<File> _file;
    int _channels;
    int64_t _frames;
    int64_t _frame = 0;
};
