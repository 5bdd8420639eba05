/*
 * Passes each setting on to the timeline behind the handle, which it holds weakly, so a handle
 * neither keeps a tween running nor breaks when it is gone.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/Timeline.h"

template <class Change>
Tween Tween::With(Change&& change) const {
    if (const auto timeline = _timeline.lock()) change(*timeline);
    return *this;
}

Tween Tween::SetEase(Ease ease) const {
    return With([&](Timeline& timeline) { timeline.Ease = ease; });
}

Tween Tween::SetDelay(float seconds) const {
    return With([&](Timeline& timeline) { timeline.Delay = seconds; });
}

Tween Tween::SetLoops(int count, LoopType type) const {
    return With([&](Timeline& timeline) {
        timeline.Loops = count;
        timeline.LoopType = type;
    });
}

Tween Tween::SetRelative() const {
    return With([](Timeline& timeline) { timeline.Relative = true; });
}

Tween Tween::SetUnscaled() const {
    return With([](Timeline& timeline) { timeline.Unscaled = true; });
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    return With([&](Timeline& timeline) { timeline.OnComplete = std::move(callback); });
}

bool Tween::IsAlive() const {
    const auto timeline = _timeline.lock();
    return timeline && timeline->IsAlive();
}

void Tween::Kill() const {
    With([](Timeline& timeline) { timeline.Kill(); });
}

Sequence Sequence::Append(const Tween& tween) const {
    // The current duration is where the new step goes, and adding the step moves it on. Appending
    // 1 second, then 2 seconds with a delay of 0.5, places them at 0 and 1.5 and makes the
    // sequence 3.5 long.
    With([&](Timeline& timeline) { Insert(timeline.Duration, tween); });
    return *this;
}

Sequence Sequence::Insert(float at, const Tween& tween) const {
    With([&](Timeline& timeline) {
        // The sequence becomes an owner of the step, which keeps it alive after the list of
        // playing tweens drops it.
        if (auto step = tween._timeline.lock()) timeline.AddStep(at, std::move(step));
    });
    return *this;
}
