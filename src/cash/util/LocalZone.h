#pragma once

#include <cstdlib>

#include "engine/text/Format.h"
#include "engine/time/DateTime.h"

/// The device's time zone, as the payment servers are told of it.
namespace LocalZone {

/// Such as "UTC+01:00".
inline std::string OffsetText() {
    const TimeSpan offset = DateTime::Now().UtcOffset();
    return Format("UTC{0}{1:00}:{2:00}", offset < TimeSpan() ? "-" : "+", std::abs(offset.Hours()),
                  std::abs(offset.Minutes()));
}

/// Such as "(UTC+01:00) CET".
inline std::string DisplayName() { return Format("({0}) {1}", OffsetText(), DateTime::Now().ZoneName()); }

}  // namespace LocalZone
