#pragma once

#include "cash/JsonHelper.h"

/// For trying out a payment centre by hand.
namespace PayCenterCall {

struct ZelkorGameEvent {
    std::string event_name;
    std::string event_id;
    double event_cost = 0;
    int event_cost_type = 0;
    int event_type = 0;

    JSON_FIELDS(event_name, event_id, event_cost, event_cost_type, event_type)

    std::string ToJson() const { return JsonHelper::ToJson(*this); }
};

/// Posts a card launch with made-up values and ignores the reply.
void Test();

/// The id of the device's zone, such as "Asia/Tokyo", or else its offset.
const std::string& Timezone();

}  // namespace PayCenterCall
