/*
 * Reads elapsed time from the steady clock, counted from construction, and the calendar from the
 * system clock, so that setting the date cannot disturb elapsed time.
 */
#include "engine/core/Clock.h"

#include <chrono>

namespace {

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

SystemClock::SystemClock() : _start(SteadySeconds()) {}

double SystemClock::Seconds() const { return SteadySeconds() - _start; }

int64_t SystemClock::UnixMicroseconds() const {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::microseconds>(sinceEpoch).count();
}
