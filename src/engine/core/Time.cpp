/*
 * Turns clock readings into capped and scaled frame steps, which `BeginFrame` stores for the other
 * functions to read during that frame.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Services.h"

namespace {

struct FrameTime {
    double ClockAtFrame = Time::Real();
    double Now = 0;
    float Delta = 0;
    float UnscaledDelta = 0;
    float Scale = 1;
    uint64_t Frame = 0;
};

FrameTime& State() { return Services::Get<FrameTime>(); }

}  // namespace

double Time::Now() { return State().Now; }
float Time::Delta() { return State().Delta; }
float Time::UnscaledDelta() { return State().UnscaledDelta; }
double Time::Real() { return Services::Get<Clock>().Seconds(); }
uint64_t Time::Frame() { return State().Frame; }
float Time::Scale() { return State().Scale; }
void Time::SetScale(float scale) { State().Scale = std::max(scale, 0.f); }

void Time::BeginFrame() {
    FrameTime& time = State();
    const double clock = Real();
    // At scale 0.5, a gap of 0.2 s counts as 0.05 s unscaled and 0.025 s of game time.
    time.UnscaledDelta = std::min(static_cast<float>(clock - time.ClockAtFrame), kLongestFrame);
    time.ClockAtFrame = clock;
    time.Delta = time.UnscaledDelta * time.Scale;
    time.Now += time.Delta;
    ++time.Frame;
}

// Moves only the mark that the next `BeginFrame` measures from; game time and the frame count
// stay.
void Time::SkipGap() { State().ClockAtFrame = Real(); }
