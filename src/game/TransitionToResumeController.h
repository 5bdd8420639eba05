#pragma once

#include "engine/scene/Component.h"

/// The count-down before a run goes on.
class TransitionToResumeController final : public Component {
public:
    void StartCountDown();
    /// An animation event.
    void EndOfCountDown();
    /// Puts a count-down under way out of sight, until `Release` starts it again from the top.
    void Hold();
    /// Whether a count-down was held.
    bool Release();
    /// Also while held.
    bool IsCounting() const { return _counting; }

private:
    bool _counting = false;
    bool _held = false;
};
