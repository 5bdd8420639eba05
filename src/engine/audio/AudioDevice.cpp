#include "engine/audio/AudioDevice.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <optional>
#include <string_view>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alext.h>
#include <AL/efx.h>
#include <dlfcn.h>
#include <fmt/core.h>

#include "engine/core/Logger.h"

namespace {

constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2;
constexpr float kMinPitch = 0.01f;
/// Panning costs a sound in the centre 4.5 dB. This gives them back, so that a clip plays at the level of its file.
constexpr float kCentreMakeUpGain = 1.67f;

// OpenAL's filters are set by their gain at two fixed frequencies, not by a cut-off.
constexpr float kHighReferenceHz = 5000;
constexpr float kLowReferenceHz = 250;

/// The gain of a two-pole filter at `ratio` times its cut-off, counted into the stop band.
float StopBandGain(float ratio) { return 1 / std::sqrt(1 + std::pow(ratio, 4.0f)); }

/// Long enough to have no edge, short enough that a sound cut off does not linger. OpenAL draws a straight line from
/// one gain to the next over each update of its mixer, so a few steps on the way make the fade smooth.
constexpr float kFadeSeconds = 0.03f;

/// From 0 to 1, level at both ends.
float Smooth(float progress) {
    const float clamped = std::clamp(progress, 0.0f, 1.0f);
    return clamped * clamped * (3 - 2 * clamped);
}

/// The sharpest of the library's resamplers, or -1. Its default interpolates straight lines, which mirrors the top
/// octave of a 32 kHz clip above 16 kHz, where the clip has nothing, and is heard as a hard edge on every sound.
int SharpestResampler() {
    if (!alIsExtensionPresent("AL_SOFT_source_resampler")) return -1;
    int sharpest = -1;
    int highestOrder = 0;
    for (ALint index = 0; index < alGetInteger(AL_NUM_RESAMPLERS_SOFT); ++index) {
        const char* text = alGetStringiSOFT(AL_RESAMPLER_NAME_SOFT, index);
        const std::string_view name = text ? text : "";
        // Names such as "23rd order Sinc"; a "fast" one trades quality for speed.
        if (name.find("Sinc") == std::string_view::npos || name.find("fast") != std::string_view::npos) continue;
        if (const int order = std::atoi(text); order > highestOrder) {
            highestOrder = order;
            sharpest = index;
        }
    }
    return sharpest;
}

/// A streamed voice starts this many frames early, at a later offset, so that the resampler has the same samples
/// before the start as it has in a static clip.
constexpr int64_t kLeadFrames = 64;

/// The most that the loopback device mixes before the streamed voices are fed again: a whole number of the library's
/// own updates, so that the mix comes out as it would in one go.
constexpr int kRenderPiece = 4096;

void IgnoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

void AudioDevice::QuietLibraries() {
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    // Probing for a JACK server loads its client library whether or not a server runs. The trailing comma keeps the
    // other backends.
    setenv("ALSOFT_DRIVERS", "-jack,", 0);
    // ALSA is OpenAL's dependency and not ours, so it may not be there at all.
    using AlsaHandler = void (*)(const char*, int, const char*, int, const char*, ...);
    if (void* setHandler = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler")) {
        reinterpret_cast<int (*)(AlsaHandler)>(setHandler)(IgnoreAlsaMessage);
    }
}

std::unique_ptr<AudioDevice> AudioDevice::OpenSpeakers() { return Adopt(alcOpenDevice(nullptr), nullptr); }

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback() {
    // Mixed as floats and rounded here, a recording is free of the library's dither, so that silence is silent. The
    // limiter stays on as it is for the speakers.
    // clang-format off
    constexpr std::array<ALCint, 9> kFormat{ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                                            ALC_FORMAT_TYPE_SOFT,     ALC_FLOAT_SOFT,
                                            ALC_FREQUENCY,            kLoopbackRate,
                                            ALC_OUTPUT_LIMITER_SOFT,  ALC_TRUE, 0};
    // clang-format on
    return Adopt(alcLoopbackOpenDeviceSOFT(nullptr), kFormat.data());
}

std::unique_ptr<AudioDevice> AudioDevice::Adopt(ALCdevice* device, const ALCint* attributes) {
    if (!device) return nullptr;
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    return std::unique_ptr<AudioDevice>(new AudioDevice(device, context));
}

AudioDevice::AudioDevice(ALCdevice* device, ALCcontext* context) : _device(device), _context(context) {
    alcMakeContextCurrent(_context);
    alListenerf(AL_GAIN, kCentreMakeUpGain);
    alGenFilters(1, &_filter);
    alFilteri(_filter, AL_FILTER_TYPE, AL_FILTER_BANDPASS);
    _resampler = SharpestResampler();
}

AudioDevice::~AudioDevice() {
    // A buffer still attached to a voice can't be deleted.
    for (const Fading& fading : _fading) Delete(fading.Id);
    while (!_streams.empty()) Delete(_streams.begin()->first);
    for (const auto& [clip, buffer] : _buffers) alDeleteBuffers(1, &buffer);
    alDeleteFilters(1, &_filter);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(_context);
    alcCloseDevice(_device);
}

AudioDevice::Voice AudioDevice::Start(const std::shared_ptr<const AudioClip>& clip, float seconds,
                                      const VoiceSettings& settings) {
    Voice voice = 0;
    alGenSources(1, &voice);
    if (voice == 0) return 0;
    alSourcei(voice, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcef(voice, AL_ROLLOFF_FACTOR, 0);
    if (_resampler >= 0) alSourcei(voice, AL_SOURCE_RESAMPLER_SOFT, _resampler);
    if (clip->IsStreamed()) {
        StartStream(voice, *clip, seconds, settings.Loop);
    } else {
        alSourcei(voice, AL_BUFFER, static_cast<ALint>(BufferOf(clip)));
        alSourcef(voice, AL_SEC_OFFSET, seconds);
    }
    Change(voice, settings);
    alSourcePlay(voice);
    return voice;
}

AudioDevice::Streaming::Streaming(const AudioClip& clip)
    : Reader(clip),
      Path(clip.StreamedFrom()),
      Channels(clip.Channels()),
      Format(clip.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16),
      SampleRate(clip.SampleRate()),
      Frames(clip.Frames()),
      Samples(static_cast<size_t>(clip.SampleRate() / kBuffersPerSecond * clip.Channels())) {
    alGenBuffers(kBuffers, Idle.data());
}

void AudioDevice::StartStream(Voice voice, const AudioClip& clip, float seconds, bool loop) {
    try {
        Streaming& stream = _streams.try_emplace(voice, clip).first->second;
        stream.Loop = loop;
        Cue(voice, stream, seconds);
    } catch (const std::exception& error) {
        // With no buffer, the voice ends at once.
        Logger::Error(fmt::format("Cannot play {}: {}", clip.StreamedFrom(), error.what()));
        if (const auto made = _streams.find(voice); made != _streams.end()) {
            alDeleteBuffers(Streaming::kBuffers, made->second.Idle.data());
            _streams.erase(made);
        }
    }
}

void AudioDevice::Cue(Voice voice, Streaming& stream, float seconds) {
    // Placed as the library places a static clip: on a frame, with the fraction left to the resampler.
    const double frames = static_cast<double>(seconds) * stream.SampleRate;
    const bool inside = frames >= 0 && frames < static_cast<double>(stream.Frames);
    const auto whole = inside ? static_cast<int64_t>(frames) : 0;
    const int64_t lead = std::min(whole, kLeadFrames);
    stream.Reader.Seek(whole - lead);
    Fill(voice, stream);
    alSourcedSOFT(voice, AL_SAMPLE_OFFSET, static_cast<double>(lead) + (inside ? frames - whole : 0));
}

void AudioDevice::StopLooping(Voice voice, Streaming& stream) {
    stream.Loop = false;
    bool queuedPastTheEnd = false;
    for (int i = 0; i < stream.QueuedCount; ++i) {
        const Streaming::Piece& piece = stream.Queued[(stream.Head + i) % Streaming::kBuffers];
        queuedPastTheEnd |= piece.Start + piece.Frames > stream.Frames;
    }
    if (!queuedPastTheEnd) return;
    // The queue already goes on from the start, so it is laid again from where the voice is.
    const float seconds = StreamPosition(voice, stream);
    alSourceStop(voice);
    alSourcei(voice, AL_BUFFER, 0);
    ReleaseQueue(stream);
    try {
        Cue(voice, stream, seconds);
    } catch (const std::exception& error) {
        Logger::Error(fmt::format("Cannot play {}: {}", stream.Path, error.what()));
        stream.Failed = true;
    }
    alSourcePlay(voice);
}

void AudioDevice::ReleaseQueue(Streaming& stream) {
    for (; stream.QueuedCount > 0; --stream.QueuedCount) {
        stream.Idle[stream.IdleCount++] = stream.Queued[stream.Head].Buffer;
        stream.Head = (stream.Head + 1) % Streaming::kBuffers;
    }
}

void AudioDevice::Feed() {
    for (auto& [voice, stream] : _streams) Feed(voice, stream);
}

void AudioDevice::Feed(Voice voice, Streaming& stream) {
    ALint played = 0;
    alGetSourcei(voice, AL_BUFFERS_PROCESSED, &played);
    for (; played > 0 && stream.QueuedCount > 0; --played) {
        unsigned& buffer = stream.Idle[stream.IdleCount++];
        alSourceUnqueueBuffers(voice, 1, &buffer);
        stream.Head = (stream.Head + 1) % Streaming::kBuffers;
        --stream.QueuedCount;
    }
    Fill(voice, stream);
    // A voice that ran dry, after a frame longer than its queue, goes on where it stopped.
    ALint state = 0;
    alGetSourcei(voice, AL_SOURCE_STATE, &state);
    if (state == AL_STOPPED && stream.QueuedCount > 0) alSourcePlay(voice);
}

void AudioDevice::Fill(Voice voice, Streaming& stream) {
    while (stream.IdleCount > 0 && !stream.Exhausted()) {
        const int64_t start = stream.Reader.Frame();
        int64_t frames = 0;
        try {
            frames = stream.Reader.Read(stream.Samples, stream.Loop);
        } catch (const std::exception& error) {
            Logger::Error(fmt::format("Cannot play {}: {}", stream.Path, error.what()));
            stream.Failed = true;
            return;
        }
        if (frames == 0) return;
        const unsigned buffer = stream.Idle[--stream.IdleCount];
        const auto bytes = static_cast<ALsizei>(frames * stream.Channels * static_cast<int64_t>(sizeof(int16_t)));
        alBufferData(buffer, stream.Format, stream.Samples.data(), bytes, stream.SampleRate);
        alSourceQueueBuffers(voice, 1, &buffer);
        stream.Queued[(stream.Head + stream.QueuedCount++) % Streaming::kBuffers] = {buffer, start, frames};
    }
}

float AudioDevice::StreamPosition(Voice voice, const Streaming& stream) const {
    ALint state = 0;
    alGetSourcei(voice, AL_SOURCE_STATE, &state);
    if (state == AL_STOPPED) {
        // Run dry, it goes on from where its queue ended.
        return stream.Exhausted() ? 0 : static_cast<float>(stream.Reader.Frame() % stream.Frames) / stream.SampleRate;
    }
    // The library counts from the oldest buffer in the queue, played or not.
    double seconds = 0;
    alGetSourcedSOFT(voice, AL_SEC_OFFSET, &seconds);
    const double frame = static_cast<double>(stream.Queued[stream.Head].Start) + seconds * stream.SampleRate;
    return static_cast<float>(std::fmod(frame, static_cast<double>(stream.Frames)) / stream.SampleRate);
}

void AudioDevice::Delete(Voice voice) {
    alDeleteSources(1, &voice);
    const auto found = _streams.find(voice);
    if (found == _streams.end()) return;
    // Deleting the voice let go of its queue.
    Streaming& stream = found->second;
    ReleaseQueue(stream);
    alDeleteBuffers(Streaming::kBuffers, stream.Idle.data());
    _streams.erase(found);
}

void AudioDevice::Change(Voice voice, const VoiceSettings& settings) {
    alSourcef(voice, AL_GAIN, std::max(settings.Gain, 0.0f));
    alSourcef(voice, AL_PITCH, std::max(settings.Pitch, kMinPitch));
    // A streamed voice loops in its reader: looped, the library would play its short queue over and over.
    if (const auto found = _streams.find(voice); found != _streams.end()) {
        if (found->second.Loop && !settings.Loop) StopLooping(voice, found->second);
        found->second.Loop = settings.Loop;
    } else {
        alSourcei(voice, AL_LOOPING, settings.Loop);
    }

    // A mono clip is panned by its place on an arc before the listener, a stereo clip by its two angles.
    const float pan = std::clamp(settings.Pan, -1.0f, 1.0f);
    alSource3f(voice, AL_POSITION, std::sin(pan * kQuarterTurn), 0, -std::cos(pan * kQuarterTurn));
    const std::array angles{std::min(1 - 2 * pan, 1.0f) * kQuarterTurn, std::max(-1 - 2 * pan, -1.0f) * kQuarterTurn};
    alSourcefv(voice, AL_STEREO_ANGLES, angles.data());
    ApplyFilters(voice, settings);
}

void AudioDevice::ApplyFilters(Voice voice, const VoiceSettings& settings) const {
    alFilterf(_filter, AL_BANDPASS_GAINHF,
              settings.LowPass > 0 ? StopBandGain(kHighReferenceHz / settings.LowPass) : 1);
    alFilterf(_filter, AL_BANDPASS_GAINLF, StopBandGain(settings.HighPass / kLowReferenceHz));
    alSourcei(voice, AL_DIRECT_FILTER, static_cast<ALint>(_filter));
}

bool AudioDevice::IsPlaying(Voice voice) const {
    ALint state = 0;
    alGetSourcei(voice, AL_SOURCE_STATE, &state);
    // One that ran dry is fed again and goes on.
    const auto found = _streams.find(voice);
    return state == AL_PLAYING || (found != _streams.end() && state == AL_STOPPED && !found->second.Exhausted());
}

float AudioDevice::Position(Voice voice) const {
    if (const auto found = _streams.find(voice); found != _streams.end()) return StreamPosition(voice, found->second);
    float seconds = 0;
    alGetSourcef(voice, AL_SEC_OFFSET, &seconds);
    return seconds;
}

void AudioDevice::Stop(Voice voice) {
    // Cut off, a voice ends on a step, which is a click.
    float gain = 0;
    alGetSourcef(voice, AL_GAIN, &gain);
    _fading.push_back({.Id = voice, .Gain = gain});
}

void AudioDevice::Reap(double now) {
    std::erase_if(_fading, [&](Fading& fading) {
        const bool over = !IsPlaying(fading.Id) || FadeOut(fading, now);
        if (over) Delete(fading.Id);
        return over;
    });
}

bool AudioDevice::FadeOut(Fading& fading, double now) {
    if (!fading.Since) fading.Since = now;
    const auto progress = static_cast<float>((now - *fading.Since) / kFadeSeconds);
    if (progress < 1) {
        alSourcef(fading.Id, AL_GAIN, fading.Gain * (1 - Smooth(progress)));
        return false;
    }
    if (!fading.SilentAt) {
        alSourcef(fading.Id, AL_GAIN, 0);
        fading.SilentAt = Position(fading.Id);
        return false;
    }
    // The position moves only while the mixer runs, so a paused device keeps the voice until it has played the
    // silence.
    return Position(fading.Id) != *fading.SilentAt;
}

void AudioDevice::SetPaused(bool paused) { paused ? alcDevicePauseSOFT(_device) : alcDeviceResumeSOFT(_device); }

void AudioDevice::Render(int frames, std::vector<int16_t>& samples) {
    for (int done = 0; done < frames;) {
        const int piece = std::min(frames - done, kRenderPiece);
        if (done > 0) Feed();
        _mixed.resize(static_cast<size_t>(piece) * kLoopbackChannels);
        alcRenderSamplesSOFT(_device, _mixed.data(), piece);
        constexpr float kFullScale = 32767;
        for (const float sample : _mixed) {
            samples.push_back(static_cast<int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * kFullScale)));
        }
        done += piece;
    }
}

unsigned AudioDevice::BufferOf(const std::shared_ptr<const AudioClip>& clip) {
    if (const auto found = _buffers.find(clip); found != _buffers.end()) return found->second;
    std::erase_if(_buffers, [](const auto& entry) {
        if (entry.first.expired()) alDeleteBuffers(1, &entry.second);
        return entry.first.expired();
    });

    unsigned& buffer = _buffers[clip];
    alGenBuffers(1, &buffer);
    const std::span<const int16_t> samples = clip->Samples();
    alBufferData(buffer, clip->Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), clip->SampleRate());
    clip->ReleaseSamples();
    return buffer;
}

void AudioDevice::Prepare(const std::shared_ptr<const AudioClip>& clip) {
    if (!clip->IsStreamed()) BufferOf(clip);
}
