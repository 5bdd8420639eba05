/*
 * Advances a playing clip by following a device voice, or by counting seconds itself where there
 * is none. _playing is the clip in progress, and _voice the device's number for it, 0 while it has
 * none. Advance starts a voice as soon as it is given a device, so playing carries on across a
 * change of device.
 */
#include "engine/audio/AudioSource.h"

#include <cmath>
#include <utility>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioFilters.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/Node.h"

void AudioSource::Play() {
    if (IsPlaying()) Stop();
    if (IsLive()) _playing = Clip;
}

void AudioSource::Stop() {
    SetPosition(0);
    _playing = nullptr;
}

void AudioSource::SetPosition(float seconds) {
    // Without its voice, the next Advance starts another from the new position.
    ReleaseVoice();
    _position = seconds;
}

void AudioSource::OnEnable() {
    AudioSystem::Instance()._sources.Join(*this);
    if (PlayOnEnable) Play();
}

void AudioSource::OnDisable() {
    Stop();
    AudioSystem::Instance()._sources.Leave(*this);
}

void AudioSource::Advance(float seconds, AudioDevice* device) {
    if (!IsPlaying()) return;
    if (device && !_voice) _voice = device->Start(_playing, _position, CurrentSettings());

    if (device && _voice) {
        if (!device->IsPlaying(_voice)) return Stop();
        device->Change(_voice, CurrentSettings());
        _position = device->Position(_voice);
    } else {
        _position += seconds * std::max(Pitch, 0.0f);
        // In a 4-second clip, 5 wraps to 1, so a loop stays below the length and is not stopped.
        if (Loop) _position = std::fmod(_position, _playing->Length());
        if (_position >= _playing->Length()) Stop();
    }
}

void AudioSource::ReleaseVoice() {
    if (_voice) AudioSystem::Instance()._device->Stop(std::exchange(_voice, 0));
}

VoiceSettings AudioSource::CurrentSettings() const {
    const auto cutoff = [](const auto* filter) {
        // An enabled filter gives at least 1, so 0 is left to mean none.
        return filter && filter->IsEnabled() ? std::max(filter->CutoffFrequency, 1.0f) : 0;
    };
    return {.Gain = Volume * (Output ? Output->Gain() : 1),
            .Pitch = Pitch,
            .Pan = Pan,
            .Loop = Loop,
            .LowPass = cutoff(Owner().Get<AudioLowPassFilter>()),
            .HighPass = cutoff(Owner().Get<AudioHighPassFilter>())};
}
