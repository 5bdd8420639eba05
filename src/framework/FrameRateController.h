#pragma once

#include <limits>

#include "engine/scene/Component.h"

enum class FrameRateMode { Fixed, Automatic };

/// Governs the target frame rate: a fixed one, or a high one for as long as something is going on.
class FrameRateController final : public Component {
public:
    /// Made on first use.
    static FrameRateController& Instance();

    FrameRateMode Mode = FrameRateMode::Fixed;
    int FrameRateTarget = 30;
    int HighActivityFPS = 60;
    int LowActivityFPS = 30;

    /// Never shortens an activity declared before.
    void DeclareActivity(float durationInSeconds);
    void SetHighTarget() { FrameRateTarget = HighActivityFPS; }
    /// Tells the host only when the value changes.
    void SetLazyFrameRate(int frameRate);

private:
    void OnUpdate() override;

    double _activityEnds = std::numeric_limits<double>::lowest();
    int _lastValueSet = -1;
};
