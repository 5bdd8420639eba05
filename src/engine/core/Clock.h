#pragma once

#include <cstdint>

/// The one source of time. Tests and the driver replace it.
class Clock {
public:
    virtual ~Clock() = default;
    /// Seconds since the clock was made; never goes back.
    virtual double Seconds() const = 0;
    /// The calendar, in microseconds since 1970 (UTC).
    virtual int64_t UnixMicroseconds() const = 0;
};

class SystemClock final : public Clock {
public:
    SystemClock();
    double Seconds() const override;
    int64_t UnixMicroseconds() const override;

private:
    double _start;
};

/// A clock that moves only when told to.
class ManualClock final : public Clock {
public:
    static constexpr int64_t kDefaultDate = 1'767'268'800;  // 2026-01-01 12:00 UTC

    explicit ManualClock(int64_t unixSeconds = kDefaultDate) : _calendarStart(static_cast<double>(unixSeconds)) {}

    void Advance(double seconds) { _seconds += seconds; }
    /// Moves the calendar alone, as a user who sets the date does.
    void ShiftCalendar(double seconds) { _calendarStart += seconds; }

    double Seconds() const override { return _seconds; }
    int64_t UnixMicroseconds() const override { return static_cast<int64_t>((_calendarStart + _seconds) * 1e6); }

private:
    double _seconds = 0;
    double _calendarStart;
};
