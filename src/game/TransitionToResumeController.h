#pragma once

#include "engine/scene/Component.h"

/// The count-down before a run goes on.
class TransitionToResumeController final : public Component {
public:
    void StartCountDown();
    /// An animation event.
    void EndOfCountDown();
    bool IsCounting() const { return _counting; }

private:
    bool _counting = false;
};
