#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// A level that sources play through, and that itself plays through its parent.
struct AudioMixerGroup {
    std::string Parameter;
    float Decibels = 0;
    std::shared_ptr<const AudioMixerGroup> Parent;

    /// The linear gain of the whole chain.
    float Gain() const;
};

/// A tree of levels, each known by the name of its parameter.
class AudioMixer {
public:
    /// This level and any lower one is silence.
    static constexpr float kSilentDecibels = -80;

    /// `parent` names a group added earlier, or is empty.
    void AddGroup(std::string parameter, std::string_view parent = "", float decibels = 0);
    /// Like the two below, throws std::invalid_argument for an unknown name.
    std::shared_ptr<AudioMixerGroup> Group(std::string_view parameter) const;

    float GetFloat(std::string_view parameter) const { return Group(parameter)->Decibels; }
    void SetFloat(std::string_view parameter, float decibels) { Group(parameter)->Decibels = decibels; }

private:
    std::vector<std::shared_ptr<AudioMixerGroup>> _groups;
};
