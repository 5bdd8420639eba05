#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"

/// What a tween changes.
class Motion {
public:
    virtual ~Motion() = default;
    /// Reads the start value.
    virtual void Begin(bool relative) = 0;
    virtual void Apply(float progress) = 0;
};

/// The state behind a `Tween`: a motion, or the steps of a sequence, or neither for a delayed call.
class Timeline {
public:
    Handle<const Object> Target;
    std::unique_ptr<::Motion> Motion;
    std::function<void()> OnComplete;
    float Duration = 0;
    float Delay = 0;
    int Loops = 1;
    ::LoopType LoopType = LoopType::Restart;
    ::Ease Ease = Ease::OutQuad;
    bool Relative = false;
    bool Unscaled = false;
    bool Paused = false;
    /// A sequence has taken it over.
    bool Nested = false;

    bool IsAlive() const { return !_killed && !_finished && Target; }
    void Kill() { _killed = true; }
    void AddStep(float at, std::shared_ptr<Timeline> step);
    void Advance(float seconds) { Seek(_elapsed + seconds); }
    /// Back to before its delay. Start values that were read are kept.
    void Rewind();

private:
    struct Step {
        float At;
        std::shared_ptr<Timeline> Part;
    };

    void Seek(double elapsed);
    void Show(float time);
    void FinishLap();

    std::vector<Step> _steps;
    double _elapsed = 0;
    long _lap = 0;
    bool _begun = false;
    bool _finished = false;
    bool _killed = false;
};
