/*
 * Registers local notifications at a fixed noon in UTC and checks which are numbered, dropped or
 * skipped, and what is stored. Most tests relaunch before they look, so the lists, ids and
 * switches must have reached the disk. Due dates are kept as a number of days and a time of day,
 * which makes hours before and after noon the cases to watch.
 */
#include <gmock/gmock.h>

#include "engine/json/Json.h"
#include "support/ScopedTimeZone.h"
#include "support/SdkTest.h"

namespace {

using testing::ElementsAre;
using testing::Field;
using Ids = std::set<int>;

class NotificationsTest : public SdkTest {
protected:
    static LocalNotificationModel At(const char* id, int days, const char* time) {
        // The body is a text key rather than a finished text: in Spanish it becomes "Aceptar".
        return {.Id = id, .BodyMessage = "ok_button", .NumberOfDaysBeforeNotif = days, .timeOfNotification = time};
    }

    static auto Named(const char* id) { return Field(&LocalNotificationModel::Id, id); }

private:
    /// It is noon.
    ScopedTimeZone _zone{ScopedTimeZone::kUtc};
};

TEST_F(NotificationsTest, PendingOnesAreNumberedPastOnesDroppedAndUnreadableOnesSkipped) {
    Sdk().ChangeLanguage("es");
    // At noon "a" is still to come and "past" is three hours late, while "noon" is no readable
    // time.
    Registry().Config->BaseLocalNotifications = {At("a", 1, "9:00"), At("past", 0, "9:00"), At("odd", 1, "noon")};
    Registry().GameLocalNotifications = {At("gone", 0, "11:59"), At("odder", 1, ""), At("b", 0, "12:01")};
    Sdk().RegisterLocalNotifications();
    EXPECT_EQ(TakeLogged("unreadable time"), 2);

    Relaunch();
    // The two pending ones, "a" and "b", get 1000 and 1001; skipped ones use up no number.
    EXPECT_EQ(Registry().NotificationsIdsCache, (Ids{1000, 1001}));
    // "gone" was due a minute ago and is dropped for good. "odder" can't be read but stays in the
    // list.
    EXPECT_THAT(*Registry().GameLocalNotifications, ElementsAre(Named("odder"), Named("b")));
    const LocalNotificationModel& base = Registry().Config->BaseLocalNotifications->at(0);
    EXPECT_EQ(base.Title + " " + base.BodyMessage, "Pimlo Aceptar");
}

TEST_F(NotificationsTest, ADueDateIsStoredAsDaysAndATimeOfDay) {
    Sdk().AddNotification("", DateTime::Now(), "body", "title");
    EXPECT_EQ(TakeLogged("You have to specify an id for a notification"), 1);
    // At noon, a date at an earlier hour lies a whole day further on than whole days of waiting tell.
    Sdk().AddNotification("gift", DateTime(2026, 1, 4, 9, 5), "body", "title");
    // The minute is written without a leading zero, and the next check needs "9:5" to read back as
    // five past nine.
    EXPECT_EQ(ToJson(Registry().GameLocalNotifications),
              R"([{"id":"gift","title":"title","bodyMessage":"body","numberOfDays":3,"time":"9:5"}])");
    EXPECT_EQ(Registry().GameLocalNotifications->at(0).GetSecondsBeforeNotif(),
              std::llround((DateTime(2026, 1, 4, 9, 5) - DateTime::Now()).TotalSeconds()));

    // An id added twice is kept twice, and removing it drops both entries.
    Sdk().AddNotification(At("gift", 5, "1:00"));
    Sdk().AddNotification(At("other", 5, "1:00"));
    Sdk().RemoveNotif("gift");
    Relaunch();
    EXPECT_THAT(*Registry().GameLocalNotifications, ElementsAre(Named("other")));
    // Every addition registered again: one default notification, "gift" twice and "other" make
    // four.
    EXPECT_EQ(Registry().NotificationsIdsCache->size(), 4u) << "removing does not register again";
}

TEST_F(NotificationsTest, OneDueTomorrowAtAnEarlierHourIsNotTakenForPast) {
    Sdk().AddNotification("tomorrow", DateTime::Today().AddDays(1).AddHours(9), "body", "title");
    ASSERT_THAT(*Registry().GameLocalNotifications, ElementsAre(Named("tomorrow")));
    // Twelve hours are left today and nine follow tomorrow, which makes 21.
    EXPECT_EQ(Registry().GameLocalNotifications->at(0).GetSecondsBeforeNotif(), 21 * 3600);
}

TEST_F(NotificationsTest, TheSwitchSurvivesALaunch) {
    Sdk().RegisterLocalNotifications();
    Sdk().DisableNotifications();
    Relaunch();
    EXPECT_FALSE(Save().EnabledNotifications);
    // Switched off, the cache is an empty set and not absent.
    EXPECT_EQ(Registry().NotificationsIdsCache, Ids());

    Sdk().EnableLocalNotifications();
    Relaunch();
    EXPECT_TRUE(Save().EnabledNotifications);
    EXPECT_EQ(Registry().NotificationsIdsCache, Ids{1000});
}

TEST_F(NotificationsTest, ANoIsRespectedForTheConfiguredHours) {
    EXPECT_TRUE(Sdk().ShouldRequestForNotifications());
    Sdk().SetRequestForNotificationsStatus(RequestNotificationsStatus::AnsweredNo);
    Relaunch();
    // One hour short of the delay the answer still holds; the next hour completes the delay and
    // asking is allowed again.
    TestClock().ShiftCalendar((Registry().Config->RequestNotifsDelayHours - 1) * 3600);
    EXPECT_FALSE(Sdk().ShouldRequestForNotifications());
    TestClock().ShiftCalendar(3600);
    EXPECT_TRUE(Sdk().ShouldRequestForNotifications());
}

}  // namespace
