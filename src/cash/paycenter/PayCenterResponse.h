#pragma once

#include "cash/JsonHelper.h"

namespace NetWorkPayC {

/// The root of every payment-centre reply.
struct PayCenterResponse {
    struct Error {
        int error_code = 0;
        std::optional<std::string> error_msg;

        JSON_FIELDS(error_code, error_msg)
    };

    static constexpr int kAccepted = 1;

    std::string info;
    std::optional<int> status;
    std::optional<Error> error;

    JSON_FIELDS(info, status, error)

    /// Throws JsonError.
    template <std::derived_from<PayCenterResponse> T>
    static T ToObject(std::string_view jsons) {
        return JsonHelper::ToObject<T>(jsons);
    }

    /// A reply that cannot be read, or is accepted without its data, comes back as a failed one that says so.
    /// A reply that has not failed therefore has its data.
    template <std::derived_from<PayCenterResponse> T>
    static T ToObjectOrFailure(std::string_view jsons) {
        try {
            T reply = ToObject<T>(jsons);
            return reply.IsFailed() || reply.data ? reply : T{Failure("The reply has no data")};
        } catch (const JsonError& failure) {
            return T{Failure(failure.what())};
        }
    }

    /// A refusal made by the client itself.
    static PayCenterResponse Failure(std::string message);

    int Status() const { return status.value_or(-1); }
    bool IsFailed() const { return Status() != kAccepted; }
    std::string ErrorString() const;
    std::string ErrorStringToUser() const;
    std::string ToJson() const { return JsonHelper::ToJson(*this); }
};

}  // namespace NetWorkPayC
