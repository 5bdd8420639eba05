#include "engine/tween/Timeline.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/Logger.h"

namespace {

// Frame times add up with rounding errors; without this, a tween of exactly ten frames could take eleven.
constexpr double kSlack = 1e-5;

}  // namespace

void Timeline::AddStep(float at, std::shared_ptr<Timeline> step) {
    step->Nested = true;
    // A step's delay is folded into its place, so that steps that follow each other are applied in that order.
    at += std::exchange(step->Delay, 0);
    step->Loops = std::max(step->Loops, 1);
    Duration = std::max(Duration, at + step->Duration * static_cast<float>(step->Loops));
    _steps.insert(std::ranges::upper_bound(_steps, at, {}, &Step::At), {at, std::move(step)});
}

void Timeline::Rewind() {
    _elapsed = 0;
    _lap = 0;
    _finished = false;
    for (const Step& step : _steps) step.Part->Rewind();
}

void Timeline::Seek(double elapsed) {
    _elapsed = elapsed;
    const double time = elapsed - Delay + kSlack;
    if (time < 0 || !IsAlive()) return;

    const long laps = Loops == Tween::kForever ? std::numeric_limits<long>::max() : Loops;
    const long lapsDone = Duration > 0 ? static_cast<long>(time / Duration) : laps;
    const bool atEnd = lapsDone >= laps;
    const long lap = atEnd ? laps - 1 : lapsDone;
    if (std::exchange(_lap, lap) != lap) FinishLap();

    const float timeInLap = atEnd ? Duration : static_cast<float>(std::max(std::fmod(time, Duration) - kSlack, 0.0));
    Show(timeInLap);
    if (!atEnd || _killed) return;
    _finished = true;
    if (OnComplete) Logger::Guard(OnComplete);
}

void Timeline::Show(float time) {
    if (Motion) {
        if (!std::exchange(_begun, true)) Motion->Begin(Relative);
        const float t = Duration > 0 ? time / Duration : 1;
        const bool backwards = LoopType == LoopType::Yoyo && _lap % 2 == 1;
        Motion->Apply(Eased(Ease, backwards ? 1 - t : t));
    }
    for (size_t i = 0; i < _steps.size() && !_killed; ++i) _steps[i].Part->Seek(time - _steps[i].At);
}

void Timeline::FinishLap() {
    if (_steps.empty()) return;
    Show(Duration);
    for (const Step& step : _steps) step.Part->Rewind();
}
