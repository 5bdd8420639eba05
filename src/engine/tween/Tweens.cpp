/*
 * Owns the playing timelines in one list and moves them on once a frame. New ones are appended at
 * once but first applied by the next update, which leaves the caller time to chain settings.
 * Killing only marks a timeline; the end of the update removes it, along with those that finished,
 * lost their target or were taken over by a sequence.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>

#include "engine/core/Logger.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"

namespace {

using Timelines = std::vector<std::shared_ptr<Timeline>>;

Timelines& Playing() { return Services::Get<Timelines>(); }

bool PlaysOnItsOwn(const std::shared_ptr<Timeline>& timeline) { return timeline->IsAlive() && !timeline->Nested; }

// The reference points into the list, so it holds only until the next append.
const std::shared_ptr<Timeline>& NewTimeline(const Object& target) {
    const auto& timeline = Playing().emplace_back(std::make_shared<Timeline>());
    timeline->Target = target;
    return timeline;
}

}  // namespace

Tween Tweens::Start(const Object& target, float seconds, std::unique_ptr<Motion> motion) {
    const auto& timeline = NewTimeline(target);
    timeline->Duration = std::max(seconds, 0.f);
    timeline->Motion = std::move(motion);
    return Tween(timeline);
}

Sequence Tweens::NewSequence(const Object& owner) { return Sequence(NewTimeline(owner)); }

Tween Tweens::DelayedCall(const Object& owner, float seconds, std::function<void()> callback, TimeBase time) {
    const Tween call = Start(owner, seconds, nullptr).OnComplete(std::move(callback));
    return time == TimeBase::Unscaled ? call.SetUnscaled() : call;
}

void Tweens::Kill(const Object& target) {
    for (const auto& timeline : Playing()) {
        if (timeline->Target == &target && !timeline->Nested) timeline->Kill();
    }
}

void Tweens::Complete(const Object& target) {
    // A copy, since callbacks append to the list.
    for (const auto& timeline : Timelines(Playing())) {
        // Checked at each turn, because the callback of an earlier tween may have killed this one.
        if (timeline->Target != &target || !PlaysOnItsOwn(timeline) || timeline->Loops == Tween::kForever) continue;
        // Goes one lap too far on purpose, so that it passes the end wherever the tween stands
        // now. Two loops of 1 second after a delay of 0.5 end at 2.5, and this adds 3.5.
        timeline->Advance(timeline->Delay + timeline->Duration * static_cast<float>(timeline->Loops + 1));
    }
}

void Tweens::PauseAll() {
    for (const auto& timeline : Playing()) timeline->Paused = true;
}

void Tweens::PlayAll() {
    for (const auto& timeline : Playing()) timeline->Paused = false;
}

void Tweens::RestartAll() {
    PlayAll();
    for (const auto& timeline : Playing()) {
        if (PlaysOnItsOwn(timeline)) timeline->Rewind();
    }
}

size_t Tweens::Count() { return std::ranges::count_if(Playing(), PlaysOnItsOwn); }

void Tweens::Update() {
    Timelines& playing = Playing();
    // Callbacks append to the list; what they add first moves in the next frame.
    for (size_t i = 0, count = playing.size(); i < count; ++i) {
        // Refers to the timeline itself, not to its slot, so it stays valid when a callback's
        // append makes the list reallocate.
        Timeline& timeline = *playing[i];
        if (timeline.Paused || !PlaysOnItsOwn(playing[i])) continue;
        try {
            timeline.Advance(timeline.Unscaled ? Time::UnscaledDelta() : Time::Delta());
        } catch (const std::exception& error) {
            Logger::Exception(error);
            // Otherwise a motion that throws would do so again in every frame.
            timeline.Kill();
        }
    }
    // Paused tweens still count as playing and stay.
    std::erase_if(playing, std::not_fn(PlaysOnItsOwn));
}
