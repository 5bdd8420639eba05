/*
 * Converts between clock readings, calendar dates, zones and text. A reading is a count of ticks
 * since the start of year 1 plus a kind; calendar fields are worked out from the ticks at each
 * call, while the kind steers zone conversions and the ending of the text form. Parsing runs a
 * Scanner that remembers a mismatch, so fields are read in a row without a check after each. Sums
 * pass through operator+, which holds them within the calendar.
 */
#include "engine/time/DateTime.h"

#include <chrono>
#include <ctime>
#include <span>

#include <fmt/core.h>

#include "engine/core/Clock.h"
#include "engine/core/Services.h"
#include "engine/json/JsonValue.h"

namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;
constexpr chrono::sys_days kEndDay = chrono::year(10000) / 1 / 1;
// The last tick of 31 December 9999.
constexpr int64_t kMaxTicks = (kEndDay - kFirstDay).count() * TimeSpan::kTicksPerDay - 1;
constexpr int kFractionDigits = 7;

chrono::year_month_day Civil(int year, int month, int day) { return chrono::year(year) / month / day; }

chrono::year_month_day CivilOf(DateTime time) { return kFirstDay + chrono::days((time - DateTime()).Days()); }

// Takes the reading for UTC whatever its kind.
std::tm ZoneAt(DateTime utc) {
    const std::time_t seconds = (utc - DateTime::UnixEpoch()).Ticks() / TimeSpan::kTicksPerSecond;
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

// Whole minutes, which is all that the text form can carry; zones had odd seconds before the railways.
TimeSpan OffsetAt(DateTime utc) { return TimeSpan(ZoneAt(utc).tm_gmtoff / 60 * TimeSpan::kTicksPerMinute); }

/// Takes the fields of a date off the front of a text. One mismatch fails the whole scan.
class Scanner {
public:
    explicit Scanner(std::string_view text) : _rest(text) {}

    bool Matched() const { return _matched && _rest.empty(); }

    // Absence is reported but doesn't fail the scan, so callers can try optional marks.
    bool Skip(char mark) {
        const bool present = _rest.starts_with(mark);
        if (present) _rest.remove_prefix(1);
        return present;
    }

    /// The position in the list of the word that comes next, or -1.
    int Word(std::span<const std::string_view> words) {
        for (size_t i = 0; i < words.size(); ++i) {
            if (!_rest.starts_with(words[i])) continue;
            _rest.remove_prefix(words[i].size());
            return static_cast<int>(i);
        }
        _matched = false;
        return -1;
    }

    void Expect(std::string_view text) {
        _matched &= _rest.starts_with(text);
        if (_matched) _rest.remove_prefix(text.size());
    }

    int Number(int digits, int max) {
        int number = 0;
        for (int i = 0; i < digits; ++i) {
            _matched &= AtDigit();
            // After a mismatch no digit is taken, so a number that starts later reads as 0.
            if (_matched) number = number * 10 + TakeDigit();
        }
        _matched &= number <= max;
        return number;
    }

    int NumberAfter(char mark, int max) {
        _matched &= Skip(mark);
        return Number(2, max);
    }

    TimeSpan HoursAndMinutes() {
        // Read in a statement of its own, because the operands of + have no fixed order and the
        // hours come first in the text. "08:49" gives 529 minutes.
        const int hours = Number(2, 23);
        return TimeSpan::FromMinutes(hours * 60 + NumberAfter(':', 59));
    }

    TimeSpan Fraction() {
        _matched &= AtDigit();
        int64_t ticks = 0;
        // The first digit counts 1,000,000 ticks and the seventh 1, so "25" gives 2,500,000. From
        // the eighth on the unit is 0: digits are read but add nothing.
        for (int64_t unit = TimeSpan::kTicksPerSecond / 10; AtDigit(); unit /= 10) ticks += unit * TakeDigit();
        return TimeSpan(ticks);
    }

private:
    bool AtDigit() const { return !_rest.empty() && _rest[0] >= '0' && _rest[0] <= '9'; }

    int TakeDigit() {
        const int digit = _rest[0] - '0';
        _rest.remove_prefix(1);
        return digit;
    }

    std::string_view _rest;
    bool _matched = true;
};

}  // namespace

// Starts from tick 0, midnight of 1 January of year 1, and adds the rest with operator+, so a
// reading past either end is clamped. Midnight of the 2nd is tick 864,000,000,000.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) {
    const chrono::days days = chrono::sys_days(Civil(year, month, day)) - kFirstDay;
    const chrono::seconds time = days + chrono::hours(hour) + chrono::minutes(minute) + chrono::seconds(second);
    *this = As(kind) + TimeSpan(time.count() * TimeSpan::kTicksPerSecond);
}

DateTime DateTime::UnixEpoch() { return {1970, 1, 1, 0, 0, 0, DateTimeKind::Utc}; }

DateTime DateTime::UtcNow() {
    constexpr int64_t kTicksPerMicrosecond = 10;
    return UnixEpoch() + TimeSpan(Services::Get<Clock>().UnixMicroseconds() * kTicksPerMicrosecond);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    Scanner scan(text);
    const int year = scan.Number(4, 9999);
    const int month = scan.NumberAfter('-', 12);
    const int day = scan.NumberAfter('-', 31);
    // Year 0 is valid to chrono but lies before tick 0. The test also stops a failed scan whose
    // month or day reads as 0.
    if (year == 0 || !Civil(year, month, day).ok()) return std::nullopt;

    DateTime time(year, month, day);
    if (scan.Skip('T')) {
        time = time + scan.HoursAndMinutes();
        time = time.AddSeconds(scan.NumberAfter(':', 59));
        if (scan.Skip('.')) time = time + scan.Fraction();
    }
    if (scan.Skip('Z')) {
        time = time.As(DateTimeKind::Utc);
    } else if (scan.Skip('+')) {
        // Taking off the offset leaves the UTC reading, and ToLocalTime takes an unspecified kind
        // for UTC: "12:00+02:00" is 10:00 UTC.
        time = (time - scan.HoursAndMinutes()).ToLocalTime();
    } else if (scan.Skip('-')) {
        time = (time + scan.HoursAndMinutes()).ToLocalTime();
    }
    return scan.Matched() ? std::optional(time) : std::nullopt;
}

// The one form that servers must send: "Sun, 06 Nov 1994 08:49:37 GMT".
std::optional<DateTime> DateTime::ParseHttp(std::string_view text) {
    static constexpr std::string_view kDays[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    static constexpr std::string_view kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    Scanner scan(text);
    scan.Word(kDays);
    scan.Expect(", ");
    const int day = scan.Number(2, 31);
    scan.Expect(" ");
    // An unknown name gives -1 + 1 = 0, which is no month.
    const int month = scan.Word(kMonths) + 1;
    scan.Expect(" ");
    const int year = scan.Number(4, 9999);
    scan.Expect(" ");
    const TimeSpan time = scan.HoursAndMinutes();
    // Allows a leap second: 23:59:60 becomes midnight of the next day.
    const int second = scan.NumberAfter(':', 60);
    scan.Expect(" GMT");
    if (!scan.Matched() || year == 0 || !Civil(year, month, day).ok()) return std::nullopt;
    return DateTime(year, month, day, 0, 0, 0, DateTimeKind::Utc) + time + TimeSpan::FromSeconds(second);
}

std::string DateTime::ToString() const {
    std::string text =
        fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(), Second());
    if (const int64_t fraction = _ticks % TimeSpan::kTicksPerSecond; fraction != 0) {
        // Padded to seven digits to keep each digit's place: 2,500,000 ticks give ".2500000", then
        // ".25". As the fraction isn't 0, a digit is always left after the dot.
        text += fmt::format(".{:0{}}", fraction, kFractionDigits);
        text.erase(text.find_last_not_of('0') + 1);
    }
    if (_kind == DateTimeKind::Utc) text += 'Z';
    if (_kind == DateTimeKind::Local) {
        const TimeSpan offset = UtcOffset();
        // Taken from the whole span, because at -00:30 the hours are 0 and show no sign.
        const char sign = offset < TimeSpan() ? '-' : '+';
        text += fmt::format("{}{:02}:{:02}", sign, std::abs(offset.Hours()), std::abs(offset.Minutes()));
    }
    return text;
}

int DateTime::Year() const { return static_cast<int>(CivilOf(*this).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CivilOf(*this).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CivilOf(*this).day())); }
// 1 February at 06:00 is 31 whole days after 1 January, so it is day 32.
int DateTime::DayOfYear() const { return (*this - DateTime(Year(), 1, 1)).Days() + 1; }

// An unspecified reading counts as UTC here, but as local in ToUniversalTime.
DateTime DateTime::ToLocalTime() const {
    return _kind == DateTimeKind::Local ? *this : As(DateTimeKind::Local) + OffsetAt(*this);
}

DateTime DateTime::ToUniversalTime() const {
    return _kind == DateTimeKind::Utc ? *this : As(DateTimeKind::Utc) - UtcOffset();
}

TimeSpan DateTime::UtcOffset() const {
    // A local reading taken for UTC is hours off, which matters near a change of summer time: look again from there.
    const TimeSpan offset = OffsetAt(*this);
    // Say the zone goes from +1 to +2 at 01:00 UTC. Local 01:30 taken for UTC gives +2; looking
    // again two hours earlier, at 23:30 UTC, gives the right +1.
    return _kind == DateTimeKind::Utc ? offset : OffsetAt(*this - offset);
}

std::string DateTime::ZoneName() const {
    const char* name = ZoneAt(ToUniversalTime()).tm_zone;
    return name ? name : "";
}

DateTime DateTime::operator+(TimeSpan span) const {
    DateTime sum = *this;
    // Clamps the span, not the sum, so that the addition can't overflow and the ticks stay between
    // 0 and kMaxTicks. MinValue() less a day is still MinValue().
    sum._ticks += std::clamp(span.Ticks(), -_ticks, kMaxTicks - _ticks);
    return sum;
}

DateTime DateTime::As(DateTimeKind kind) const {
    DateTime copy = *this;
    copy._kind = kind;
    return copy;
}

void JsonConverter<DateTime>::WriteJson(JsonWriter writer, const DateTime& value) { writer.String(value.ToString()); }

void JsonConverter<DateTime>::ReadJson(JsonReader reader, DateTime& value) {
    const std::optional<DateTime> parsed = DateTime::Parse(reader.AsString());
    // Counts on FailExpecting not to return, as the next line needs a value.
    if (!parsed) reader.FailExpecting("a date");
    value = *parsed;
}
