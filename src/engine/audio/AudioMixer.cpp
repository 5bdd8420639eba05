/*
 * Turns a group's decibels into linear gain by multiplying up through its parents, whose levels
 * are read afresh on each call.
 */
#include "engine/audio/AudioMixer.h"

#include <cmath>
#include <stdexcept>

float AudioMixerGroup::Gain() const {
    if (Decibels <= AudioMixer::kSilentDecibels) return 0;
    // At -20 dB under a parent at -20 dB: 0.1 * 0.1 = 0.01.
    return std::pow(10.0f, Decibels / 20) * (Parent ? Parent->Gain() : 1);
}

void AudioMixer::AddGroup(std::string parameter, std::string_view parent, float decibels) {
    // An unknown parent throws here, before the list changes.
    AudioMixerGroup group{std::move(parameter), decibels, parent.empty() ? nullptr : Group(parent)};
    _groups.push_back(std::make_shared<AudioMixerGroup>(std::move(group)));
}

std::shared_ptr<AudioMixerGroup> AudioMixer::Group(std::string_view parameter) const {
    // Of duplicate names, the first added wins.
    for (const auto& group : _groups) {
        if (group->Parameter == parameter) return group;
    }
    throw std::invalid_argument("The mixer has no parameter " + std::string(parameter));
}
