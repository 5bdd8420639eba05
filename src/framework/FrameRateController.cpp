/*
 * Sets the host's target frame rate on each update. In automatic mode the choice depends on
 * whether game time has reached the latest declared end of activity.
 */
#include "framework/FrameRateController.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/scene/Scene.h"

FrameRateController& FrameRateController::Instance() {
    Handle<FrameRateController>& instance = InstanceSlot<FrameRateController>();
    if (!instance) instance = Scene::Root().AddChild("FrameRateController").Add<FrameRateController>();
    return *instance;
}

void FrameRateController::DeclareActivity(float durationInSeconds) {
    // With an end at 10 and the time at 7, declaring 2 seconds gives 9, so 10 stays.
    _activityEnds = std::max(_activityEnds, Time::Now() + durationInSeconds);
}

void FrameRateController::SetLazyFrameRate(int frameRate) {
    // `_lastValueSet` starts at -1, so the first ordinary rate gets through to the host.
    if (frameRate == _lastValueSet) return;
    Host::Instance().TargetFrameRate = frameRate;
    _lastValueSet = frameRate;
}

void FrameRateController::OnUpdate() {
    if (Mode == FrameRateMode::Fixed) return SetLazyFrameRate(FrameRateTarget);
    SetLazyFrameRate(Time::Now() < _activityEnds ? HighActivityFPS : LowActivityFPS);
}
