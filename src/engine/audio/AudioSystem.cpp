/*
 * Drives the enabled sources once per Update and owns the device they sound on. Speakers open on
 * another thread and are adopted by a later Update, while a recording swaps in a loopback device
 * at once. Each swap goes through UseDevice, which takes the voices away; the sources start new
 * ones on their next Advance.
 */
#include "engine/audio/AudioSystem.h"

#include <cmath>
#include <future>
#include <utility>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Logger.h"
#include "engine/core/Time.h"

// A future from std::async waits for its thread when destroyed, so dropping an Opening early
// blocks until the attempt to open has ended.
struct AudioSystem::Opening {
    std::future<std::unique_ptr<AudioDevice>> Device = std::async(std::launch::async, AudioDevice::OpenSpeakers);
};

AudioSystem& AudioSystem::Instance() { return Services::Get<AudioSystem>(); }

AudioSystem::AudioSystem() : _lastUpdate(Time::Real()) {}
AudioSystem::~AudioSystem() = default;

void AudioSystem::OpenSpeakers() {
    if (_device || _opening) return;
    AudioDevice::QuietLibraries();
    _opening = std::make_unique<Opening>();
}

void AudioSystem::StartRecording() {
    // Only one device can be current, so the old one goes first.
    _opening = nullptr;
    UseDevice(nullptr);
    UseDevice(AudioDevice::OpenLoopback());
    if (!_device) throw std::runtime_error("The sound library has no loopback device");
    _recording = true;
    _recordedSeconds = 0;
    _recorded.clear();
}

AudioClip AudioSystem::StopRecording() {
    if (std::exchange(_recording, false)) UseDevice(nullptr);
    return {std::exchange(_recorded, {}), AudioDevice::kLoopbackChannels, AudioDevice::kLoopbackRate};
}

void AudioSystem::Update() {
    const double now = Time::Real();
    const double seconds = now - std::exchange(_lastUpdate, now);
    AdoptOpenedSpeakers();
    _sources.ForEach([&](AudioSource& source) { source.Advance(static_cast<float>(seconds), _device.get()); });
    if (_device) _device->Feed();
    if (_recording) Record(seconds);
    if (_device) _device->Reap(now);
}

void AudioSystem::SetInBackground(bool inBackground) {
    // Starting the count afresh keeps the time spent in the background out of the next Advance.
    _lastUpdate = Time::Real();
    if (_device && !_recording) _device->SetPaused(inBackground);
}

void AudioSystem::AdoptOpenedSpeakers() {
    if (!_opening || _opening->Device.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    UseDevice(_opening->Device.get());
    _opening = nullptr;
    if (!_device) Logger::Warning("No sound device was found, so the game plays silently");
}

void AudioSystem::UseDevice(std::unique_ptr<AudioDevice> device) {
    // Voices are stopped through _device, so this must come before it is replaced.
    _sources.ForEach([](AudioSource& source) { source.ReleaseVoice(); });
    _device = std::move(device);
    // Once the device has a copy of each sound, or where there is no device to play them, the game's own copies are
    // of no use; they are read again from their files for the next device.
    AudioClip::ForEachOnDisk([&](const std::shared_ptr<const AudioClip>& clip) {
        if (_device) {
            _device->Prepare(clip);
        } else {
            clip->ReleaseSamples();
        }
    });
}

void AudioSystem::Record(double seconds) {
    _recordedSeconds += seconds;
    // Rounding the total, not each update, keeps errors from adding up: at 1000 frames a second,
    // three updates of 10.4 ms bring the total due to 10, 21 and 31, not 30.
    const auto due = std::lround(_recordedSeconds * AudioDevice::kLoopbackRate);
    _device->Render(static_cast<int>(due - std::ssize(_recorded) / AudioDevice::kLoopbackChannels), _recorded);
}
