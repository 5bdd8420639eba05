#pragma once

#include <map>

#include "engine/audio/AudioFilters.h"
#include "engine/audio/AudioSource.h"
#include "engine/tween/Tween.h"
#include "framework/sound/MusicLoader.h"

/// Plays sounds and music by resource name, on pooled channels.
class SoundManager final : public Object {
public:
    static constexpr float MUSIC_MASTER_VOLUME = 0.7f;
    static constexpr float SFX_MASTER_VOLUME = 1.0f;

    static SoundManager& instance() { return Services::Get<SoundManager>(); }

    // Effects.
    void PlaySound(const std::string& soundName, float volume = 1, float pitch = 1, float pan = 0);
    /// Not again within `minInterval` seconds, nor while `channelLimit` channels are in use.
    void PlaySoundOnce(const std::string& soundName, float volume, float pitch, float pan, float minInterval,
                       int channelLimit);
    /// Cuts off what the named channel was playing.
    void PlaySoundStop(const std::string& soundName, const std::string& channelName, float volume = 1, float pitch = 1,
                       float pan = 0);
    void StopSound(const std::string& /*soundName*/) {}

    // Music. An empty name only stops what plays.
    void PlayMusic(const std::string& musicName, bool loop = true, float volume = 1, float fadeOut = 0,
                   float fadeIn = 0, bool forceRestart = false);
    void PreloadMusic(const std::string& musicName);

    // Factors from 0 to 1. A low-pass of 1 is no filter.
    float MusicVolumeControl() const { return _musicVolumeControl; }
    void SetMusicVolumeControl(float value);
    float MusicFadeControl() const { return _musicFadeControl; }
    void SetMusicFadeControl(float value);
    float MusicLowPass() const { return _musicLowPass; }
    void SetMusicLowPass(float value);
    void FadeMusicVolumeControl(float target, float seconds);
    void FadeMusicLowPass(float target, float seconds);

    // Channels.
    void ReleaseChannel(AudioSource& channel);
    void ReleaseMusic(AudioSource& channel) { ReleaseChannel(channel); }
    /// These two log a failure in place of throwing.
    void ReleaseAudioSource(const Handle<AudioSource>& channel);
    void DisableAudioSource(const Handle<AudioSource>& channel);

    void ResetForReboot();

private:
    struct StopChannel {
        Handle<AudioSource> audioSource;
        Tween disableTween;
    };

    void Initialize();
    AudioSource& TakeChannel();
    StopChannel& StopChannelNamed(const std::string& channelName);
    /// Returns how long to hold the channel; 0 when there is no such sound.
    float PlayOnChannel(AudioSource& channel, const std::string& soundName, float volume, float pitch, float pan);

    void RetireMusic(float fadeOut);
    void FinishMusicStart(const std::any& loaded);
    void ApplyMusicVolume();
    void FadeFactor(Tween& running, float from, void (SoundManager::*set)(float), float target, float seconds);

    /// The parent of every channel in use; null until the first sound.
    Handle<Node> _listener;
    Handle<Sound::MusicLoader> _musicLoader;
    std::map<std::string, double> _soundTimingCache;
    std::map<std::string, StopChannel> _stopChannels;

    Handle<AudioSource> _musicChannel;
    Handle<AudioLowPassFilter> _musicLowPassFilter;
    float _musicVolumeControl = 1;
    float _musicFadeControl = 1;
    float _musicLowPass = 1;
    std::map<std::string, std::shared_ptr<const AudioClip>> _preloadedMusic;
    std::string _currentPlayingMusic;
    bool _musicLoading = false;
    Tween _crossFadeTween;
    Tween _volumeControlTweener;
    Tween _musicLowPassTweener;
};
