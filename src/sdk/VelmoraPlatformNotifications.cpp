/*
 * Keeps the game's local notifications in the registry and schedules them again at each
 * registration. AddNotification turns a due date into a count of days and stores it.
 * RegisterLocalNotifications then goes through the configured and the game's own notifications,
 * drops the game's past ones, numbers those still to come and passes them to the device if the
 * player has them enabled. The ids are kept in the registry, so that the next registration can
 * compare. Enabling, disabling and the delay before asking again are handled here too.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include "framework/Debug.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/records/LocalRegistryManager.h"
#include "framework/records/UserSettings.h"
#include "sdk/NativeFeaturesManager.h"
#include "sdk/VelmoraPlatform.h"
#include "sdk/save/VelmoraSaveManager.h"

namespace {

constexpr int kFirstNotificationId = 1000;

enum class Timing { ToCome, Past, Unreadable };

// A wait of exactly zero seconds counts as past. A record whose time can't be parsed is logged and
// reported as unreadable, so that one bad entry doesn't stop the registration of the others.
Timing TimingOf(const LocalNotificationModel& notification, DateTime firstDay = DateTime::Today()) {
    try {
        return notification.GetSecondsBeforeNotif(firstDay) > 0 ? Timing::ToCome : Timing::Past;
    } catch (const FormatError& error) {
        Debug::LogError(error.what());
        return Timing::Unreadable;
    }
}

// Only the dates count, not the hours: from 23:50 to 00:10 the next day is 1. The result is
// negative when the second date is earlier.
int64_t DaysBetween(DateTime from, DateTime to) { return std::llround((to.Date() - from.Date()).TotalDays()); }

void ShiftDays(LocalNotificationModel& notification, int64_t days) {
    // The sum is made in 64 bits and then clamped, so that an extreme count stops at the limit of
    // int instead of overflowing.
    const int64_t shifted = notification.NumberOfDaysBeforeNotif + days;
    notification.NumberOfDaysBeforeNotif = static_cast<int>(
        std::clamp<int64_t>(shifted, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

// A game notification's days count from the day of the launch in force, not from the day it is read on, so that it
// falls due on its own date: a launch on a later day takes the days in between off every count.
DateTime VelmoraPlatform::GameNotificationsFirstDay() {
    // The minimum date stands for no recorded launch, and then the days count from today.
    const DateTime launch = LocalRegistryManager::GetLocalRegistry().LastGameStart;
    return launch == DateTime::MinValue() ? DateTime::Today() : launch.Date();
}

void VelmoraPlatform::MoveGameNotificationsFirstDay(DateTime launchTime) {
    LocalRegistry& registry = LocalRegistryManager::GetLocalRegistry();
    if (!registry.GameLocalNotifications || registry.LastGameStart == DateTime::MinValue()) return;
    // This measures from the previous launch, so it must run before LastGameStart takes the new
    // time. With a launch on the 1st and 5 days to wait, a launch on the 3rd leaves 3 days, and
    // the date is still the 6th.
    const int64_t days = DaysBetween(registry.LastGameStart, launchTime);
    for (LocalNotificationModel& notification : *registry.GameLocalNotifications) ShiftDays(notification, -days);
}

void VelmoraPlatform::AddNotification(const std::string& id, DateTime dueDate, const std::string& body,
                                      const std::string& title) {
    if (id.empty()) return Debug::LogError("You have to specify an id for a notification");
    // The record counts days from today's date, so whole days of time to wait would put a due date that falls at an
    // earlier hour than now a day too soon, and one tomorrow at such an hour in the past.
    const long days = std::lround((dueDate.Date() - DateTime::Today()).TotalDays());
    AddNotification({.Id = id,
                     .Title = title,
                     .BodyMessage = body,
                     .NumberOfDaysBeforeNotif = static_cast<int>(days),
                     .timeOfNotification = Format("{0}:{1}", dueDate.Hour(), dueDate.Minute())});
}

void VelmoraPlatform::AddNotification(LocalNotificationModel notif) {
    // The incoming count starts from today, but the stored one starts from the launch day. If the
    // game was launched on the 3rd and is still running on the 5th, a wait of 1 day is stored as
    // 3.
    ShiftDays(notif, DaysBetween(GameNotificationsFirstDay(), DateTime::Today()));
    auto& notifications = LocalRegistryManager::GetLocalRegistry().GameLocalNotifications;
    if (!notifications) notifications.emplace();
    notifications->push_back(std::move(notif));
    RegisterLocalNotifications();
}

void VelmoraPlatform::RemoveNotif(const std::string& notifId) {
    auto& notifications = LocalRegistryManager::GetLocalRegistry().GameLocalNotifications;
    if (!notifications || notifId.empty()) return;
    // Ids aren't kept unique when adding, so this removes each entry that has the id. It changes
    // the stored list only; the numbers are worked out again at the next registration.
    std::erase_if(*notifications, [&](const LocalNotificationModel& each) { return each.Id == notifId; });
    SaveRegistry();
}

void VelmoraPlatform::RegisterLocalNotifications() {
    LocalRegistry& registry = LocalRegistryManager::GetLocalRegistry();
    std::set<int> previousIds = GetNotificationsToReset();
    std::set<int> ids;
    const auto schedule = [&](LocalNotificationModel& notification) {
        // The size of the set is the next free number, because ScheduleNotification inserts the id
        // it is given: 1000, then 1001. A notification that isn't scheduled uses up no number.
        ScheduleNotification(kFirstNotificationId + static_cast<int>(ids.size()), notification, ids);
    };

    if (auto& base = registry.Config->BaseLocalNotifications) {
        for (LocalNotificationModel& notification : *base) {
            // Configured notifications count their days from today, the default first day, unlike
            // the game's own below.
            if (TimingOf(notification) == Timing::ToCome) schedule(notification);
        }
    }

    if (auto& own = registry.GameLocalNotifications) {
        // The exchange empties the stored list and loops over the old contents, so the push_back
        // below can't disturb the loop. Only what is pushed back survives: past entries are left
        // out, while unreadable ones are kept without being scheduled.
        for (LocalNotificationModel& notification : std::exchange(*own, {})) {
            Debug::Log("Checking notif : " + notification.Title);
            const Timing timing = TimingOf(notification, GameNotificationsFirstDay());
            if (timing == Timing::Past) {
                Debug::Log("Deleting notif : " + notification.Title);
                continue;
            }
            if (timing == Timing::ToCome) {
                Debug::Log("Scheduling notif : " + notification.Title);
                schedule(notification);
            }
            own->push_back(std::move(notification));
        }
    } else {
        Debug::Log("There is no game notifs");
    }
    CleanUpUnusedNotifications(previousIds, ids);
}

void VelmoraPlatform::ScheduleNotification(int notificationID, LocalNotificationModel& notification,
                                           std::set<int>& listOfIds) {
    listOfIds.insert(notificationID);
    // The notification is a reference to the stored record, so this default title stays in it.
    if (notification.Title.empty()) notification.Title = "game_name";
    // The stored record keeps its keys, so that the next registration speaks the language then in force.
    LocalNotificationModel shown = notification;
    // The texts come from the configuration, and one that can't be expanded must not hold up the launch.
    Debug::Guard([&] {
        shown.Title = Localize(shown.Title);
        shown.BodyMessage = Localize(shown.BodyMessage);
    });
    // The player's setting holds back only the call to the device. The id has been listed above in
    // either case.
    if (VelmoraSaveManager::Instance().GameSaveContainer().EnabledNotifications) {
        NativeFeaturesManager::Instance().ScheduleLocalNotif(notificationID, shown);
    }
}

std::set<int> VelmoraPlatform::GetNotificationsToReset() {
    // This returns a copy, so the cleanup can erase from it without touching the stored ids.
    return LocalRegistryManager::GetLocalRegistry().NotificationsIdsCache.value_or(std::set<int>());
}

void VelmoraPlatform::CleanUpUnusedNotifications(std::set<int>& allNotifsIDosToRemove,
                                                 const std::set<int>& newNotifIdsList) {
    // What is left over would be cancelled, if the device could.
    for (const int id : newNotifIdsList) allNotifsIDosToRemove.erase(id);

    LocalRegistry& registry = LocalRegistryManager::GetLocalRegistry();
    registry.NotificationsIdsCache = newNotifIdsList;
    const auto& own = registry.GameLocalNotifications;
    Debug::Log(Format("Has game notifs : {0}", own ? own->size() : 0));
    SaveRegistry();
    Debug::Log("Save game notifs");
}

void VelmoraPlatform::EnableLocalNotifications() {
    Debug::Log("Enabling local notifications");
    // The flag must be set before the registration, which reads it for each notification it
    // schedules.
    VelmoraSaveManager::Instance().GameSaveContainer().EnabledNotifications = true;
    SaveGame(false);
    RegisterLocalNotifications();
}

void VelmoraPlatform::DisableNotifications() {
    VelmoraSaveManager::Instance().GameSaveContainer().EnabledNotifications = false;
    // Only the ids are cleared. The game's notifications stay in the registry, so enabling them
    // later can schedule them again.
    LocalRegistryManager::GetLocalRegistry().NotificationsIdsCache.emplace();
    SaveRegistry();
    SaveGame(false);
}

bool VelmoraPlatform::ShouldRequestForNotifications() const {
    const SettingModel& settings = UserSettings::Instance().CurrentSettings();
    const double hoursSinceAsked = (DateTime::Now() - settings.LastTimeAskedForNotifs).TotalHours();
    // Only a refusal starts the delay. With a delay of 48 hours, a no given 10 hours ago gives
    // false and one given 50 hours ago gives true.
    return settings.RequestStatus != RequestNotificationsStatus::AnsweredNo ||
           hoursSinceAsked >= LocalRegistryManager::Config().RequestNotifsDelayHours;
}

void VelmoraPlatform::SetRequestForNotificationsStatus(RequestNotificationsStatus status) {
    SettingModel& settings = UserSettings::Instance().CurrentSettings();
    // The time is renewed together with the status, because a refusal is measured from it.
    settings.LastTimeAskedForNotifs = DateTime::Now();
    settings.RequestStatus = status;
    Debug::Guard([] { UserSettings::Instance().SaveSettings(); });
}
