#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Roster.h"

class AudioDevice;
class AudioSource;

/// Carries the sources to an output: none at first, then the speakers or a recording.
class AudioSystem {
public:
    static AudioSystem& Instance();

    AudioSystem();
    ~AudioSystem();

    /// Returns at once; sounds join in when the device is ready. Without one there is a warning, and silence.
    void OpenSpeakers();

    /// From now on each frame mixes its length of sound into memory, in place of the speakers.
    void StartRecording();
    AudioClip StopRecording();

    /// For the frame loop.
    void Update();
    void SetInBackground(bool inBackground);

private:
    friend class AudioSource;
    struct Opening;

    void AdoptOpenedSpeakers();
    void UseDevice(std::unique_ptr<AudioDevice> device);
    void Record(double seconds);

    Roster<AudioSource> _sources;
    std::unique_ptr<AudioDevice> _device;
    std::unique_ptr<Opening> _opening;
    double _lastUpdate;

    bool _recording = false;
    double _recordedSeconds = 0;
    std::vector<int16_t> _recorded;
};
