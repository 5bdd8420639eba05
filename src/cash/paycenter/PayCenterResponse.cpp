/*
 * Makes failed replies on the client's side and words errors for the log and for the player.
 */
#include "cash/paycenter/PayCenterResponse.h"

#include "engine/text/Format.h"

namespace NetWorkPayC {

PayCenterResponse PayCenterResponse::Failure(std::string message) {
    // Status 0 differs from kAccepted, so IsFailed() holds.
    return {.status = 0, .error = Error{.error_msg = std::move(message)}};
}

std::string PayCenterResponse::ErrorString() const {
    return error ? Format("error_code={0},error_msg={1}", error->error_code, error->error_msg.value_or("")) : "";
}

std::string PayCenterResponse::ErrorStringToUser() const {
    // An error whose message speaks of success would mislead the player, so the general text
    // replaces it.
    const bool fitToShow = error && error->error_msg && !Strings::Contains(*error->error_msg, "Request Successfully");
    return fitToShow ? *error->error_msg : "Charge Failed";
}

}  // namespace NetWorkPayC
