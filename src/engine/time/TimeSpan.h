/*
 * Holds a length of time as one signed 64-bit count of ticks. The From functions scale, clamp and
 * round a double into that count, the Total functions divide it back into a double, and the part
 * getters cut it into whole units. Only the From functions clamp; the constructor and the
 * operators take the count as it is.
 */
#pragma once

#include <algorithm>
#include <compare>
#include <cstdint>

/// A signed length of time, counted in ticks of 100 ns.
class TimeSpan {
public:
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : _ticks(ticks) {}

    static constexpr TimeSpan FromSeconds(double seconds) { return From(seconds, kTicksPerSecond); }
    static constexpr TimeSpan FromMinutes(double minutes) { return From(minutes, kTicksPerMinute); }
    static constexpr TimeSpan FromHours(double hours) { return From(hours, kTicksPerHour); }
    static constexpr TimeSpan FromDays(double days) { return From(days, kTicksPerDay); }

    constexpr int64_t Ticks() const { return _ticks; }

    constexpr double TotalMilliseconds() const { return In(kTicksPerSecond / 1000); }
    constexpr double TotalSeconds() const { return In(kTicksPerSecond); }
    constexpr double TotalMinutes() const { return In(kTicksPerMinute); }
    constexpr double TotalHours() const { return In(kTicksPerHour); }
    constexpr double TotalDays() const { return In(kTicksPerDay); }

    // The parts of a clock reading; all are negative in a negative span.
    constexpr int Days() const { return static_cast<int>(_ticks / kTicksPerDay); }
    // The remainder drops the whole days first: 26 hours give Days() 1 and Hours() 2, and -90
    // minutes give Hours() -1 and Minutes() -30.
    constexpr int Hours() const { return static_cast<int>(_ticks % kTicksPerDay / kTicksPerHour); }
    constexpr int Minutes() const { return static_cast<int>(_ticks % kTicksPerHour / kTicksPerMinute); }
    constexpr int Seconds() const { return static_cast<int>(_ticks % kTicksPerMinute / kTicksPerSecond); }

    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(_ticks + other._ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(_ticks - other._ticks); }
    constexpr TimeSpan operator-() const { return TimeSpan(-_ticks); }
    // Being defaulted, it brings == along.
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    /// A little more than the calendar spans, and small enough to add without overflow.
    static constexpr double kMaxTicks = 4e18;

    static constexpr TimeSpan From(double count, int64_t unit) {
        // Clamped while still a double, because casting one beyond the range of int64_t is
        // undefined.
        const double ticks = std::clamp(count * static_cast<double>(unit), -kMaxTicks, kMaxTicks);
        // The cast cuts toward zero, so half a tick is added away from zero first: 1.5 becomes 2
        // and -1.5 becomes -2.
        return TimeSpan(static_cast<int64_t>(ticks < 0 ? ticks - 0.5 : ticks + 0.5));
    }

    // A double holds 53 significant bits, so spans beyond about 28 years may lose their last
    // ticks.
    constexpr double In(int64_t unit) const { return static_cast<double>(_ticks) / static_cast<double>(unit); }

    int64_t _ticks = 0;
};
