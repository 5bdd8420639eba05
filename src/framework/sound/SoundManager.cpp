/*
 * Plays sound effects on pooled channels and one music at a time on a channel of its own. Effects
 * return their channel by a delayed call; named channels are kept and cut off their previous sound
 * when reused. `PlayMusic` retires the old music, finds a clip among preloads, resources or
 * bundles, and ends in `FinishMusicStart`, possibly later. The music's volume is the product of
 * separate factors, so fades and the player's switch don't overwrite each other. All channels hang
 * under one listener node, created on first use.
 */
#include "framework/sound/SoundManager.h"

#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "framework/Debug.h"
#include "framework/pools/PoolManager.h"
#include "framework/records/UserSettings.h"
#include "framework/utils/VelmoraUtils.h"

namespace {

constexpr const char* kChannelTemplate = "Sound/SoundChannel";
constexpr const char* kMusicFolder = "Sound/Music/";
/// A channel is held this much longer than its sound, so that the end is never cut.
constexpr float kTailSeconds = 0.25f;
constexpr float kOpenCutoffHz = 5000;
// From here up the filter is switched off, so fully open music passes unfiltered.
constexpr float kFilterOffAbove = 0.99f;

const SettingModel& Switches() { return UserSettings::Instance().CurrentSettings(); }

}  // namespace

void SoundManager::Initialize() {
    // Callers run this before each use of the listener; only the first call creates it.
    if (_listener) return;
    _listener = VelmoraUtils::InstantiateTemplate("Sound/SoundListener");
    _musicLoader = _listener->Add<Sound::MusicLoader>();
}

AudioSource& SoundManager::TakeChannel() {
    Initialize();
    const Handle<Node> channel = PoolManager::Instance().Instantiate(kChannelTemplate);
    channel->SetParent(*_listener);
    return channel->Require<AudioSource>();
}

void SoundManager::PlaySound(const std::string& soundName, float volume, float pitch, float pan) {
    if (!Switches().SfxActive) return;
    const Handle<AudioSource> channel = TakeChannel();
    const float seconds = PlayOnChannel(*channel, soundName, volume, pitch, pan);
    // Zero means that the clip is missing or the pitch isn't positive, so no end can be scheduled
    // and the channel goes straight back.
    if (seconds <= 0) return ReleaseChannel(*channel);
    // Unscaled time, so that a slowed or halted game clock doesn't hold the channel beyond its
    // sound.
    Tweens::DelayedCall(
        *channel, seconds, [this, channel] { ReleaseAudioSource(channel); }, TimeBase::Unscaled);
}

void SoundManager::PlaySoundOnce(const std::string& soundName, float volume, float pitch, float pan, float minInterval,
                                 int channelLimit) {
    // The first play of a name skips both limits. With an interval of 0.1, a sound played at 2.00
    // is dropped at 2.05.
    if (const auto last = _soundTimingCache.find(soundName); last != _soundTimingCache.end()) {
        // Counts each child of the listener, music and named channels included, not just those
        // playing this sound.
        const int channelsInUse = _listener ? static_cast<int>(_listener->ChildCount()) : 0;
        if (Time::Now() - last->second <= minInterval || channelsInUse >= channelLimit) return;
    }
    // Stamped even when effects are switched off, because `PlaySound` checks the switch only
    // afterwards.
    _soundTimingCache[soundName] = Time::Now();
    PlaySound(soundName, volume, pitch, pan);
}

void SoundManager::PlaySoundStop(const std::string& soundName, const std::string& channelName, float volume,
                                 float pitch, float pan) {
    if (!Switches().SfxActive) return;
    StopChannel& named = StopChannelNamed(channelName);
    // The previous sound's pending disable would otherwise cut the new one short.
    named.disableTween.Kill();
    const Handle<AudioSource> channel = named.audioSource;
    const float seconds = PlayOnChannel(*channel, soundName, volume, pitch, pan);
    if (seconds <= 0) return DisableAudioSource(channel);
    named.disableTween = Tweens::DelayedCall(
        *channel, seconds, [this, channel] { DisableAudioSource(channel); }, TimeBase::Unscaled);
}

SoundManager::StopChannel& SoundManager::StopChannelNamed(const std::string& channelName) {
    Initialize();
    StopChannel& named = _stopChannels[channelName];
    // Covers both an entry just created by the lookup and one whose channel no longer exists.
    if (!named.audioSource) {
        Node& node = VelmoraUtils::InstantiateTemplate(kChannelTemplate, *_listener);
        node.Name = "Channel_" + channelName;
        named.audioSource = node.Require<AudioSource>();
    }
    return named;
}

float SoundManager::PlayOnChannel(AudioSource& channel, const std::string& soundName, float volume, float pitch,
                                  float pan) {
    channel.Stop();
    channel.Clip = Resources::Load<AudioClip>(soundName);
    if (!channel.Clip) {
        Debug::LogWarning("SoundFX missing : " + soundName);
        return 0;
    }
    channel.SetEnabled(true);
    channel.Owner().SetActive(true);
    channel.Volume = SFX_MASTER_VOLUME * volume;
    channel.Pan = pan;
    channel.Pitch = pitch;
    channel.Loop = false;
    channel.Play();
    // A 3 second clip at pitch 2 gives 1.5 + 0.25 = 1.75 seconds.
    return pitch > 0 ? channel.Clip->Length() / pitch + kTailSeconds : 0;
}

void SoundManager::ReleaseChannel(AudioSource& channel) {
    // A release still pending would take the channel from its next user.
    Tweens::Kill(channel);
    channel.Stop();
    channel.Clip = nullptr;
    // Music may have left the filter on, and the next sound from the pool would be muffled.
    channel.Owner().Require<AudioLowPassFilter>().SetEnabled(false);
    PoolManager::Instance().Release(&channel.Owner());
}

void SoundManager::ReleaseAudioSource(const Handle<AudioSource>& channel) {
    Debug::Guard([&] { ReleaseChannel(*channel); });
}

void SoundManager::DisableAudioSource(const Handle<AudioSource>& channel) {
    // The node is only disabled, not released, so the next sound for this name finds it in
    // `_stopChannels`.
    Debug::Guard([&] {
        channel->SetEnabled(false);
        channel->Owner().SetActive(false);
    });
}

void SoundManager::PreloadMusic(const std::string& musicName) {
    // A name already present keeps its first clip. A missing clip is stored as null, which sends
    // `PlayMusic` to the loader.
    _preloadedMusic.try_emplace(musicName, Resources::Load<AudioClip>(kMusicFolder + musicName));
}

void SoundManager::PlayMusic(const std::string& musicName, bool loop, float volume, float fadeOut, float fadeIn,
                             bool forceRestart) {
    // A request made during a load is dropped, not queued.
    if (_musicLoading || (musicName == _currentPlayingMusic && !forceRestart)) return;
    _currentPlayingMusic = musicName;
    Initialize();
    RetireMusic(fadeOut);
    // An empty name therefore serves to stop the music.
    if (musicName.empty()) return;

    // Must be set before `FinishMusicStart`, which does nothing unless it finds the flag set.
    _musicLoading = true;
    const auto preloaded = _preloadedMusic.find(musicName);
    const auto clip =
        preloaded != _preloadedMusic.end() ? preloaded->second : Resources::Load<AudioClip>(kMusicFolder + musicName);
    const Sound::MusicLoadingData request{musicName, loop, volume, fadeOut, fadeIn, forceRestart, clip};
    if (clip) return FinishMusicStart(request);
    _musicLoader->LoadMusic(request, std::bind_front(&SoundManager::FinishMusicStart, this));
}

void SoundManager::RetireMusic(float fadeOut) {
    // Detaching the channel first lets it fade out alone, while new music and the volume setters
    // no longer touch it.
    const Handle<AudioSource> channel = std::exchange(_musicChannel, nullptr);
    if (!channel) return;
    _musicLowPassFilter = nullptr;
    _volumeControlTweener.Kill();
    _musicLowPassTweener.Kill();
    if (fadeOut <= 0) return ReleaseMusic(*channel);
    Tweens::Field(*channel, channel->Volume, 0, fadeOut).OnComplete([this, channel] { ReleaseMusic(*channel); });
}

void SoundManager::FinishMusicStart(const std::any& loaded) {
    const auto* request = std::any_cast<Sound::MusicLoadingData>(&loaded);
    // The flag is cleared even when loading failed, or no music could start again. A result
    // arriving after `ResetForReboot` finds it already cleared and is ignored.
    if (!std::exchange(_musicLoading, false) || !request) return;

    _musicChannel = TakeChannel();
    _musicLowPassFilter = _musicChannel->Owner().Require<AudioLowPassFilter>();
    _musicChannel->Clip = request->audioClip;
    _musicChannel->Pan = 0;
    _musicChannel->Pitch = 1;
    _musicChannel->Loop = request->loop;

    _crossFadeTween.Kill();
    // The requested volume lives in this factor: a fade climbs to it from 0, otherwise it applies
    // at once.
    _musicFadeControl = request->fadeIn > 0 ? 0 : request->volume;
    if (request->fadeIn > 0) {
        FadeFactor(_crossFadeTween, 0, &SoundManager::SetMusicFadeControl, request->volume, request->fadeIn);
    }
    SetMusicLowPass(1);
    // Also applies the combined volume to the new channel, so it has to come before `Play`.
    SetMusicVolumeControl(1);
    _musicChannel->Play();
}

void SoundManager::SetMusicVolumeControl(float value) {
    _musicVolumeControl = value;
    ApplyMusicVolume();
}

void SoundManager::SetMusicFadeControl(float value) {
    _musicFadeControl = value;
    ApplyMusicVolume();
}

void SoundManager::ApplyMusicVolume() {
    if (!_musicChannel) return;
    // Factors of 0.5 and 0.8 give 0.4 of the master volume. With music switched off the channel
    // plays on silently, and a changed switch is heard the next time this runs.
    _musicChannel->Volume =
        _musicVolumeControl * (Switches().MusicActive ? MUSIC_MASTER_VOLUME : 0) * _musicFadeControl;
}

void SoundManager::SetMusicLowPass(float value) {
    _musicLowPass = value;
    if (!_musicLowPassFilter) return;
    // A value of 0.5 gives 2500 Hz.
    _musicLowPassFilter->CutoffFrequency = std::trunc(value * kOpenCutoffHz);
    _musicLowPassFilter->SetEnabled(value < kFilterOffAbove);
}

void SoundManager::FadeMusicVolumeControl(float target, float seconds) {
    FadeFactor(_volumeControlTweener, _musicVolumeControl, &SoundManager::SetMusicVolumeControl, target, seconds);
}

void SoundManager::FadeMusicLowPass(float target, float seconds) {
    FadeFactor(_musicLowPassTweener, _musicLowPass, &SoundManager::SetMusicLowPass, target, seconds);
}

void SoundManager::FadeFactor(Tween& running, float from, void (SoundManager::*set)(float), float target,
                              float seconds) {
    // Stops the earlier fade, so that two tweens never drive the same factor. The new one starts
    // from the value reached so far.
    running.Kill();
    running = Tweens::To(
        *this, [from] { return from; }, std::bind_front(set, this), target, seconds);
}

void SoundManager::ResetForReboot() {
    // Without a fade the channel is released immediately, before the listener is destroyed below.
    RetireMusic(0);
    _crossFadeTween.Kill();
    _currentPlayingMusic.clear();
    _musicLoading = false;
    _musicLowPass = 1;
    _musicFadeControl = 1;
    // The loader and the named channels go with the listener.
    if (_listener) _listener->Destroy();
    // Empty again, so the next `Initialize` builds a new listener and loader.
    _listener = nullptr;
    _musicLoader = nullptr;
    _stopChannels.clear();
    _preloadedMusic.clear();
    _soundTimingCache.clear();
}
