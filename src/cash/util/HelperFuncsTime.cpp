/*
 * Turns times and durations into texts, and counts days of the year.
 */
#include <cmath>

#include "cash/util/HelperFuncs.h"
#include "engine/text/Format.h"
#include "engine/time/DateTime.h"

namespace HelperFuncs {

std::string GetTimeStamp() {
    return ToText(std::llround((DateTime::Now() - DateTime::UnixEpoch()).TotalMilliseconds()));
}

// Minutes run past 59: 3725 gives "62:05".
std::string SecondsToTimeString(int sec) { return Format("{0:00}:{1:00}", sec / 60, sec % 60); }

std::string TimeSpanToIn24Hour(float t) {
    const TimeSpan span = TimeSpan::FromSeconds(t);
    // Hours within the day, so whole days are dropped: 90000 seconds give "01:00:00".
    return Format("{0:00}:{1:00}:{2:00}", span.Hours(), span.Minutes(), span.Seconds());
}

std::string TimeSpanToDate(float t) {
    const TimeSpan span = TimeSpan::FromSeconds(t);
    if (span.Days() < 1) return TimeSpanToIn24Hour(t);
    // Hours are shown for a single day only: 180000 seconds give "2 Days", 90000 give "1Day1h".
    if (span.Days() > 1) return Format("{0} Days", span.Days());
    return span.Hours() == 0 ? "1 Day" : Format("1Day{0}h", span.Hours());
}

std::string TimeSpanToFullDate(float t) {
    const int days = TimeSpan::FromSeconds(t).Days();
    // 90000 seconds give "1d:01:00:00".
    return days < 1 ? TimeSpanToIn24Hour(t) : Format("{0}d:{1}", days, TimeSpanToIn24Hour(t));
}

int GetDaysInYear(int offset) {
    const DateTime today = DateTime::Today();
    // The day number of 31 December is the length of the year, 365 or 366.
    const int yearLength = DateTime(today.Year(), 12, 31).DayOfYear();
    const int day = today.DayOfYear() + offset;
    return day < yearLength ? day : offset;
}

}  // namespace HelperFuncs
