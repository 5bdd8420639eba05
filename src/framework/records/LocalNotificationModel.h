#pragma once

#include <cstdint>
#include <string>

#include "engine/time/DateTime.h"

/// A reminder, due some days from today at a time of day.
struct LocalNotificationModel {
    std::string Id;
    std::string Title;
    std::string BodyMessage;
    int NumberOfDaysBeforeNotif = 0;
    /// Hours and minutes, such as "18:00".
    std::string timeOfNotification;

    /// Negative once the moment has passed. Throws FormatError when the time can't be read.
    int64_t GetSecondsBeforeNotif() const;
    /// The same, with the days counted from midnight of `firstDay` rather than from today's.
    int64_t GetSecondsBeforeNotif(DateTime firstDay) const;

    static void Fields(auto& self, auto& field) {
        field("id", self.Id);
        field("title", self.Title);
        field("bodyMessage", self.BodyMessage);
        field("numberOfDays", self.NumberOfDaysBeforeNotif);
        field("time", self.timeOfNotification);
    }
};
