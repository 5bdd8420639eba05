#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/tween/Tween.h"

/// The scene's sounds on the mixer: the player's two switches, the fades, the music and a few effects.
class SoundsManager final : public Component {
public:
    // The mixer's parameters. The music has a level for its switch and another, below it, for its fades.
    static constexpr const char* kMasterVolume = "MasterVolume";
    static constexpr const char* kMasterMusicVolume = "MasterMusicVolume";
    static constexpr const char* kMusicVolume = "MusicVolume";
    static constexpr const char* kSFXVolume = "SFXVolume";

    static SoundsManager& Instance() { return *InstanceSlot<SoundsManager>(); }
    /// The game's one mixer, with every level at 0 dB at first. Builders route their sources through its groups.
    static AudioMixer& Mixer();

    Handle<AudioSource> ClicSound;
    Handle<AudioSource> ValidSound;
    Handle<AudioSource> EndGameSound;
    Handle<AudioSource> GoodWordSound;
    Handle<AudioSource> PurrSound;
    Handle<AudioSource> Music;

    void EnableMusic(bool on);
    void EnableSFX(bool on);

    // In decibels.
    float MusicVolume() const { return Mixer().GetFloat(kMusicVolume); }
    void SetMusicVolume(float decibels) { Mixer().SetFloat(kMusicVolume, decibels); }
    float MasterVolume() const { return Mixer().GetFloat(kMasterVolume); }
    void SetMasterVolume(float decibels) { Mixer().SetFloat(kMasterVolume, decibels); }

    void PlayClicSound() { ClicSound->Play(); }
    void PlayValidSound() { ValidSound->Play(); }
    void PlayGoodWordSound() { GoodWordSound->Play(); }
    void PlayPurrSound();
    void StopPurrSound() { PurrSound->Stop(); }
    bool IsPurrPlaying() const { return PurrSound->IsPlaying(); }

    void PlayMusic(float fadeSeconds);
    void StopMusic(float fadeSeconds);
    void FadeOffMasterVolume();
    void FadeOnMasterVolume();

private:
    void OnCreate() override;
    void OnStart() override;
    Tween Fade(Tween& running, const char* parameter, float decibels, float seconds);

    float _basicMusicVolume = 0;
    Tween _musicFadeTween;
    Tween _masterFadeTween;
};
