#pragma once

#include <map>
#include <memory>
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

    /// 0 when every voice is taken.
    Voice Start(const std::shared_ptr<const AudioClip>& clip, float seconds, const VoiceSettings& settings);
    void Change(Voice voice, const VoiceSettings& settings);
    bool IsPlaying(Voice voice) const;
    float Position(Voice voice) const;
    void Stop(Voice voice);

    void SetPaused(bool paused);
    /// Loopback only: mixes that many frames onto the end of `samples`.
    void Render(int frames, std::vector<int16_t>& samples);

private:
    AudioDevice(ALCdevice* device, ALCcontext* context);
    static std::unique_ptr<AudioDevice> Adopt(ALCdevice* device, const ALCint* attributes);

    unsigned BufferOf(const std::shared_ptr<const AudioClip>& clip);
    void ApplyFilters(Voice voice, const VoiceSettings& settings) const;

    ALCdevice* _device;
    ALCcontext* _context;
    /// A voice copies the filter's values when given it, so one serves all.
    unsigned _filter = 0;
    std::map<std::weak_ptr<const AudioClip>, unsigned, std::owner_less<>> _buffers;
};
