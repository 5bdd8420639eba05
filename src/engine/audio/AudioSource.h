#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/Component.h"

class AudioDevice;
struct VoiceSettings;

/// Plays a clip, whatever the time scale. It keeps time without a sound card too, so the game never needs to know.
class AudioSource final : public Component {
public:
    std::shared_ptr<const AudioClip> Clip;
    /// Null plays past the mixer.
    std::shared_ptr<const AudioMixerGroup> Output;
    float Volume = 1;
    float Pitch = 1;
    /// From -1 (left) to 1 (right).
    float Pan = 0;
    bool Loop = false;
    bool PlayOnEnable = false;

    /// From the start, unless it was stopped and given a position. Does nothing without a clip or while disabled.
    void Play();
    /// Also rewinds.
    void Stop();
    bool IsPlaying() const { return _playing != nullptr; }

    /// Seconds into the clip.
    float Position() const { return _position; }
    void SetPosition(float seconds);

private:
    friend class AudioSystem;

    void OnEnable() override;
    void OnDisable() override;

    void Advance(float seconds, AudioDevice* device);
    void ReleaseVoice();
    VoiceSettings CurrentSettings() const;

    std::shared_ptr<const AudioClip> _playing;
    float _position = 0;
    unsigned _voice = 0;
};
