#pragma once

#include "engine/time/DateTime.h"

/// The payment layer's clock, in seconds since 1970: a reading that was set once, plus the real time since.
namespace ServerTimeTool {

/// Ignores a reading that is not positive or is the same as the last.
void Set(double stss);
double realDeltaTimeSinceStartup();
double ServerTimeSpanSeconds();
/// Whole seconds, in 64 bits despite the name, so that 2038 does not wrap them.
int64_t ServerTimeSpanSecondsInt32();

void SetLogin(double seconds);
double realDeltaLoginTimeSinceStartup();
double ServerLoginTimeSpanSeconds();

/// In local time.
DateTime TimeSpanToDateTime(int64_t seconds);
/// In UTC, despite the name.
DateTime ServerTimeToLocalDateTime();

}  // namespace ServerTimeTool
