#pragma once

#include <limits>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

/// A sparkle: its node swells from nothing and shrinks again, at random moments.
class BlingScript final : public Component {
public:
    void ScheduleNextBling();
    void OnActivate() { ScheduleNextBling(); }

private:
    void OnStart() override;
    void OnUpdate() override;

    /// In game time.
    double _nextBling = std::numeric_limits<double>::max();
    Sequence _blingSequence;
};
