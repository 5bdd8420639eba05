#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <AL/alc.h>

#include "engine/audio/AudioClip.h"

/// How a voice sounds at this moment.
struct VoiceSettings {
    float Gain = 1;
    float Pitch = 1;
    /// From -1 (left) to 1 (right).
    float Pan = 0;
    bool Loop = false;
    /// Cut-off frequencies in Hz; 0 for no filter.
    float LowPass = 0;
    float HighPass = 0;
};

/// The one place that speaks OpenAL: the sound card, or a loopback device that mixes into memory.
class AudioDevice {
public:
    /// 0 is none.
    using Voice = unsigned;

    static constexpr int kLoopbackRate = 44'100;
    static constexpr int kLoopbackChannels = 2;

    /// Keeps the sound libraries from filling standard error when there is no card. Main thread, before opening.
    static void QuietLibraries();
    /// Null when there is no sound card. May block, and may be called on any thread.
    static std::unique_ptr<AudioDevice> OpenSpeakers();
    static std::unique_ptr<AudioDevice> OpenLoopback();

    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

    /// Copies a clip that is not streamed to the device ahead of its first play.
    void Prepare(const std::shared_ptr<const AudioClip>& clip);
    /// 0 when every voice is taken.
    Voice Start(const std::shared_ptr<const AudioClip>& clip, float seconds, const VoiceSettings& settings);
    void Change(Voice voice, const VoiceSettings& settings);
    bool IsPlaying(Voice voice) const;
    float Position(Voice voice) const;
    /// Fades the voice out and forgets it; it goes once the fade has been heard.
    void Stop(Voice voice);
    /// Frees the voices whose fade is over. `now` is real time in seconds.
    void Reap(double now);
    /// For the frame loop: tops up the queues of the voices that play streamed clips.
    void Feed();

    void SetPaused(bool paused);
    /// Loopback only: mixes that many frames onto the end of `samples`.
    void Render(int frames, std::vector<int16_t>& samples);

private:
    AudioDevice(ALCdevice* device, ALCcontext* context);
    static std::unique_ptr<AudioDevice> Adopt(ALCdevice* device, const ALCint* attributes);

    /// A voice on its way out.
    struct Fading {
        Voice Id = 0;
        float Gain = 0;
        std::optional<double> Since;
        /// Where it was when its gain reached 0.
        std::optional<float> SilentAt;
    };

    /// A voice of a streamed clip, which plays a short queue of buffers refilled from its file. It holds about a
    /// second, so that a slow frame, even at a few frames a second, doesn't run it dry; in the background the device
    /// is paused, so it doesn't drain.
    struct Streaming {
        static constexpr int kBuffers = 4;
        static constexpr int kBuffersPerSecond = 4;

        explicit Streaming(const AudioClip& clip);
        Streaming(const Streaming&) = delete;
        Streaming& operator=(const Streaming&) = delete;

        /// Whether it has given all that it will: the end of a clip that doesn't loop, or a file that failed.
        bool Exhausted() const { return Failed || (Reader.AtEnd() && !Loop); }

        AudioStream Reader;
        std::string Path;
        int Channels;
        int Format;
        int SampleRate;
        int64_t Frames;
        /// Read into before it is copied to a buffer.
        std::vector<int16_t> Samples;
        bool Loop = false;
        bool Failed = false;
        /// The buffers not in the queue.
        std::array<unsigned, kBuffers> Idle{};
        int IdleCount = kBuffers;
        /// A queued buffer, with where in the clip it begins and how long it is.
        struct Piece {
            unsigned Buffer = 0;
            int64_t Start = 0;
            int64_t Frames = 0;
        };
        /// Oldest first.
        std::array<Piece, kBuffers> Queued{};
        int Head = 0;
        int QueuedCount = 0;
    };

    /// The device's own copy of a clip's samples; the clip lets its copy go.
    unsigned BufferOf(const std::shared_ptr<const AudioClip>& clip);
    void StartStream(Voice voice, const AudioClip& clip, float seconds, bool loop);
    /// Fills the empty queue from `seconds` on. Throws std::runtime_error when the file fails.
    void Cue(Voice voice, Streaming& stream, float seconds);
    /// When the queue already goes on past the end, it is laid again to end there.
    void StopLooping(Voice voice, Streaming& stream);
    /// Counts the whole queue as idle, once the voice has let go of it.
    static void ReleaseQueue(Streaming& stream);
    /// Takes back the buffers that have played and fills all that are idle.
    void Feed(Voice voice, Streaming& stream);
    void Fill(Voice voice, Streaming& stream);
    float StreamPosition(Voice voice, const Streaming& stream) const;
    /// Deletes the voice and, if it was streamed, its buffers.
    void Delete(Voice voice);
    void ApplyFilters(Voice voice, const VoiceSettings& settings) const;
    /// Steps the gain down; true once the voice has been heard to fall silent.
    bool FadeOut(Fading& fading, double now);

    ALCdevice* _device;
    ALCcontext* _context;
    /// A voice copies the filter's values when given it, so one serves all.
    unsigned _filter = 0;
    /// The best resampler the library has, or -1 for its default.
    int _resampler = -1;
    std::vector<Fading> _fading;
    std::vector<float> _mixed;
    std::map<std::weak_ptr<const AudioClip>, unsigned, std::owner_less<>> _buffers;
    std::map<Voice, Streaming> _streams;
};
