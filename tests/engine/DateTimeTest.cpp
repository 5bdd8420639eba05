/*
 * Checks that date texts, HTTP dates, the current time and date sums come out as exact texts or
 * fields. The fixture sets the local zone to Central Europe, so the expected offsets do not depend
 * on the machine. Its base supplies the clock that one test shifts.
 */
#include "engine/time/DateTime.h"
#include "support/EngineTest.h"
#include "support/ScopedTimeZone.h"

namespace {

class DateTimeTest : public EngineTest {
    ScopedTimeZone _zone{ScopedTimeZone::kCentralEurope};
};

TEST_F(DateTimeTest, EachKindRoundTripsThroughItsText) {
    // The last two texts stand on either side of the spring change, when local clocks jump from
    // 02:00 to 03:00, so they need different offsets.
    for (const char* text : {"0001-01-01T00:00:00", "9999-12-31T23:59:59.9999999", "2024-02-29T10:20:30.25Z",
                             "2026-01-05T09:00:00+01:00", "2026-03-29T01:30:00+01:00", "2026-03-29T03:00:00+02:00"}) {
        EXPECT_EQ(DateTime::Parse(text).value().ToString(), text);
    }
    // 06:30 at -03:30 is 10:00 UTC, which the zone's summer offset turns into 12:00.
    EXPECT_EQ(DateTime::Parse("2026-07-01T06:30:00-03:30")->ToString(), "2026-07-01T12:00:00+02:00");
}

TEST_F(DateTimeTest, InvalidTextsAreRefused) {
    for (const char* text : {"", "soon", "0000-01-01", "2025-02-29", "2026-13-01", "2026-01-01T24:00:00",
                             "2026-01-01T10:00", "2026-01-01T10:00:00.", "2026-01-01T10:00:00Zx", "2026-1-1"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
}

TEST_F(DateTimeTest, AnHttpDateIsReadInItsOneFormAndNoOther) {
    EXPECT_EQ(DateTime::ParseHttp("Tue, 05 Jan 2027 03:04:05 GMT").value().ToString(), "2027-01-05T03:04:05Z");
    // Second 60 is accepted and carried over, here through minute, hour, day, month and year.
    EXPECT_EQ(DateTime::ParseHttp("Thu, 31 Dec 2026 23:59:60 GMT").value().ToString(), "2027-01-01T00:00:00Z");
    for (const char* text :
         {"", "Tue, 5 Jan 2027 03:04:05 GMT", "Tue, 05 Jan 2027 03:04:05 UTC", "Tuesday, 05-Jan-27 03:04:05 GMT",
          "Tue Jan  5 03:04:05 2027", "Tue, 30 Feb 2027 03:04:05 GMT", "Tue, 05 Jan 2027 24:00:00 GMT",
          "Tue, 05 Jan 2027 03:04:05 GMT "}) {
        EXPECT_FALSE(DateTime::ParseHttp(text)) << text;
    }
}

TEST_F(DateTimeTest, NowFollowsTheClockAndTheZone) {
    // The shift brings UTC to 23:30 on 1 January, which is already 00:30 on the 2nd in the local
    // zone.
    TestClock().ShiftCalendar(11.5 * 3600);
    EXPECT_EQ(DateTime::UtcNow().ToString(), "2026-01-01T23:30:00Z");
    EXPECT_EQ(DateTime::Today().ToString(), "2026-01-02T00:00:00+01:00");
    EXPECT_EQ(DateTime::Now().DayOfYear(), 2);
    EXPECT_EQ(DateTime::Now().ToUniversalTime(), DateTime::UtcNow());
}

TEST_F(DateTimeTest, SumsStopAtTheEndsOfTheCalendar) {
    EXPECT_EQ(DateTime::Now().AddHours(-1e30), DateTime::MinValue());
    EXPECT_EQ(DateTime::Now().AddDays(1e30).Year(), 9999);
    const TimeSpan span = DateTime(2026, 3, 2, 1, 2, 3) - DateTime(2026, 2, 28);
    EXPECT_EQ(std::tuple(span.Days(), span.Hours(), span.Minutes(), span.Seconds()), std::tuple(2, 1, 2, 3));
}

}  // namespace
