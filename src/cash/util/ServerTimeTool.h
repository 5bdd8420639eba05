#pragma once

#include "engine/time/DateTime.h"

/// The payment layer's clock, in seconds since 1970: a reading that was set once, plus the real time since.
namespace ServerTimeTool {

/// Ignores a reading that is not positive or is the same as the last.
void Set(double stss);
double realDeltaTimeSinceStartup();
double ServerTimeSpanSeconds();
int ServerTimeSpanSecondsInt32();

void SetLogin(double seconds);
double realDeltaLoginTimeSinceStartup();
double ServerLoginTimeSpanSeconds();

/// In local time.
DateTime TimeSpanToDateTime(int64_t seconds);
/// In UTC, despite the name.
DateTime ServerTimeToLocalDateTime();

}  // namespace ServerTimeTool
