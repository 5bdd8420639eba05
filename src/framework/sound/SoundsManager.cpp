/*
 * Drives nested mixer groups and leaves the sources' own volumes alone. The player's switches
 * write the effects group and the master music group, while the music fades move a separate group
 * below the latter, so a fade does not undo a switch. Fades are tweens on a group's decibel field,
 * with one slot for the music and one for the master, and a new fade replaces the one in its slot.
 * OnStart records the level that later music fades return to.
 */
#include "framework/sound/SoundsManager.h"

#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "framework/records/UserSettings.h"

namespace {

constexpr float kOn = 0;
// Decibels are logarithmic: -100 dB is an amplitude factor of 10^(-100/20) = 0.00001, which is
// inaudible in practice but not exactly zero.
constexpr float kOff = -100;
constexpr float kMasterFadeOffSeconds = 0.3f;
constexpr float kMasterFadeOnSeconds = 0.6f;

}  // namespace

AudioMixer& SoundsManager::Mixer() {
    // The groups are added only along with a new mixer, so later calls keep the current levels.
    // Parents come before the children that name them.
    if (AudioMixer* existing = Services::Find<AudioMixer>()) return *existing;
    AudioMixer& mixer = Services::Get<AudioMixer>();
    mixer.AddGroup(kMasterVolume);
    mixer.AddGroup(kSFXVolume, kMasterVolume);
    mixer.AddGroup(kMasterMusicVolume, kMasterVolume);
    mixer.AddGroup(kMusicVolume, kMasterMusicVolume);
    return mixer;
}

void SoundsManager::OnCreate() {
    // A later instance finds the slot taken and destroys its own owner, so Instance() keeps
    // returning the first.
    if (InstanceSlot<SoundsManager>()) return Owner().Destroy();
    InstanceSlot<SoundsManager>() = this;
}

void SoundsManager::OnStart() {
    // Whatever level the group has at this moment becomes the target of every PlayMusic fade.
    _basicMusicVolume = MusicVolume();
    const SettingModel& settings = UserSettings::Instance().CurrentSettings();
    EnableSFX(settings.SfxActive);
    EnableMusic(settings.MusicActive);
}

void SoundsManager::EnableMusic(bool on) { Mixer().SetFloat(kMasterMusicVolume, on ? kOn : kOff); }
void SoundsManager::EnableSFX(bool on) { Mixer().SetFloat(kSFXVolume, on ? kOn : kOff); }

void SoundsManager::PlayPurrSound() {
    PurrSound->Loop = true;
    PurrSound->Play();
}

void SoundsManager::PlayMusic(float fadeSeconds) {
    // Music that is still fading out keeps its position and only its level turns round; the rewind
    // is for music that has stopped.
    if (!Music->IsPlaying()) {
        Music->SetPosition(0);
        Music->Play();
    }
    Fade(_musicFadeTween, kMusicVolume, _basicMusicVolume, fadeSeconds);
}

void SoundsManager::StopMusic(float fadeSeconds) {
    Fade(_musicFadeTween, kMusicVolume, kOff, fadeSeconds).OnComplete([this] { Music->Stop(); });
}

void SoundsManager::FadeOffMasterVolume() { Fade(_masterFadeTween, kMasterVolume, kOff, kMasterFadeOffSeconds); }
void SoundsManager::FadeOnMasterVolume() { Fade(_masterFadeTween, kMasterVolume, kOn, kMasterFadeOnSeconds); }

Tween SoundsManager::Fade(Tween& running, const char* parameter, float decibels, float seconds) {
    // Without this, two tweens would write the same Decibels field.
    running.Kill();
    return running = Tweens::Field(*this, Mixer().Group(parameter)->Decibels, decibels, seconds);
}
