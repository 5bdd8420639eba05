#pragma once

#include "engine/scene/Component.h"

/// While enabled, dulls the AudioSource on its node.
class AudioLowPassFilter final : public Component {
public:
    /// In Hz.
    float CutoffFrequency = 5000;
};

/// While enabled, thins the AudioSource on its node.
class AudioHighPassFilter final : public Component {
public:
    /// In Hz.
    float CutoffFrequency = 10;
};
