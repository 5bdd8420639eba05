/*
 * Compares the clock with a stored moment on each update; once that has passed, it replaces the
 * old sequence with a new one and draws the next moment.
 */
#include "ui/widgets/effects/BlingScript.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr float kSwellSeconds = 0.15f, kShrinkSeconds = 0.3f;
// The shortest wait equals swell plus shrink, 0.15 + 0.3, so the next sparkle is not due before
// this one has run its length.
constexpr float kShortestWait = 0.45f, kLongestWait = 6;
constexpr float kSmallestPeak = 0.5f;

}  // namespace

void BlingScript::ScheduleNextBling() {
    _nextBling = Time::Now() + Random::Effects().Range(kShortestWait, kLongestWait);
}

void BlingScript::OnStart() {
    Owner().SetLocalScale(Vec3(0));
    ScheduleNextBling();
}

void BlingScript::OnUpdate() {
    if (Time::Now() <= _nextBling) return;
    _blingSequence.Kill();
    _blingSequence = Tweens::NewSequence(*this);
    _blingSequence.Append(Tweens::Scale(Owner(), Vec3(Random::Effects().Range(kSmallestPeak, 1.f)), kSwellSeconds));
    _blingSequence.Append(Tweens::Scale(Owner(), Vec3(0), kShrinkSeconds));
    ScheduleNextBling();
}
