#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/time/TimeSpan.h"

enum class DateTimeKind { Unspecified, Utc, Local };

/// A clock reading from year 1 to 9999; sums stop at those ends. Comparing and subtracting ignore the kind.
class DateTime {
public:
    /// The minimum date, which stands for "never".
    constexpr DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static constexpr DateTime MinValue() { return {}; }
    static DateTime UnixEpoch();
    static DateTime Now() { return UtcNow().ToLocalTime(); }
    static DateTime UtcNow();
    static DateTime Today() { return Now().Date(); }

    /// ISO 8601. A time with an offset comes back as local time; nothing if the text is no valid date.
    static std::optional<DateTime> Parse(std::string_view text);
    /// The date of an HTTP header, in UTC; nothing for any other form.
    static std::optional<DateTime> ParseHttp(std::string_view text);
    /// ISO 8601 round-trip form: "Z" ends a UTC time and its offset a local one.
    std::string ToString() const;

    DateTimeKind Kind() const { return _kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    TimeSpan TimeOfDay() const { return TimeSpan(_ticks % TimeSpan::kTicksPerDay); }
    /// Midnight of the same day.
    DateTime Date() const { return *this - TimeOfDay(); }

    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }

    DateTime ToLocalTime() const;
    DateTime ToUniversalTime() const;
    /// How far the device's zone is ahead of UTC at this time.
    TimeSpan UtcOffset() const;
    /// The short name of the device's zone at this time, such as "CET".
    std::string ZoneName() const;

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return TimeSpan(_ticks - other._ticks); }
    bool operator==(const DateTime& other) const { return _ticks == other._ticks; }
    auto operator<=>(const DateTime& other) const { return _ticks <=> other._ticks; }

private:
    DateTime As(DateTimeKind kind) const;

    int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
};

class JsonReader;
class JsonWriter;
template <class T>
struct JsonConverter;

template <>
struct JsonConverter<DateTime> {
    static void WriteJson(JsonWriter writer, const DateTime& value);
    static void ReadJson(JsonReader reader, DateTime& value);
};
