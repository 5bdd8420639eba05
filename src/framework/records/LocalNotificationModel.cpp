/*
 * Turns a day offset and a time of day into the whole seconds left until a reminder is due.
 */
#include "framework/records/LocalNotificationModel.h"

#include <cmath>

#include "engine/text/Format.h"
#include "engine/text/Strings.h"
#include "engine/time/DateTime.h"

int64_t LocalNotificationModel::GetSecondsBeforeNotif() const { return GetSecondsBeforeNotif(DateTime::Today()); }

int64_t LocalNotificationModel::GetSecondsBeforeNotif(DateTime firstDay) const {
    const std::vector<std::string> pieces = Strings::Split(timeOfNotification, ":");
    // The limit is exclusive, so "24:00" and "12:60" both throw, as does a missing piece. A third
    // piece is ignored.
    const auto piece = [&](size_t index, unsigned limit) {
        const auto number = index < pieces.size() ? Strings::Parse<unsigned>(pieces[index]) : std::nullopt;
        if (number && *number < limit) return *number;
        throw FormatError(Format("The notification \"{0}\" has the unreadable time \"{1}\"", Id, timeOfNotification));
    };
    const DateTime now = DateTime::Now();
    const DateTime due =
        firstDay.Date().AddDays(NumberOfDaysBeforeNotif).AddHours(piece(0, 24)).AddMinutes(piece(1, 60));
    // Rounding down keeps a moment just passed negative: -0.5 becomes -1, where a plain cast would
    // give 0.
    return static_cast<int64_t>(std::floor((due - now).TotalSeconds()));
}
