#pragma once

#include "cash/JsonHelper.h"
#include "cash/net/HttpRespCode.h"

namespace NetWork {

struct PopupNotice {
    int id = 0;
    int type = 0;
    int start_time = 0;
    int end_time = 0;
    std::string title;
    std::string describe;

    JSON_FIELDS(id, type, start_time, end_time, title, describe)
};

struct HttpNotification {
    std::string name;

    JSON_FIELDS(name)
};

/// The root of every cash-API reply.
struct Response {
    int code = HttpRespCode::Succ;
    std::optional<int> time;
    std::string message;
    std::string error;
    std::vector<std::string> errors;
    JsonObject tag;
    std::optional<PopupNotice> popup_notice;
    std::vector<HttpNotification> notification;

    JSON_FIELDS(code, time, message, error, errors, tag, popup_notice, notification)

    virtual ~Response() = default;

    /// A reply made by the client itself.
    template <std::derived_from<Response> T = Response>
    static T Failure(int code, std::string error) {
        T reply;
        reply.code = code;
        reply.error = std::move(error);
        return reply;
    }

    /// A text that cannot be read gives a reply with the code `SerializeFail`.
    template <std::derived_from<Response> T>
    static T ToObject(std::string_view jsons) {
        try {
            return JsonHelper::ToObject<T>(jsons);
        } catch (const JsonError& failure) {
            return Failure<T>(HttpRespCode::SerializeFail, failure.what());
        }
    }

    /// The data of a successful reply of type T; null for any other reply.
    template <std::derived_from<Response> T>
    const typename T::Data* DataOf() const {
        const T* typed = dynamic_cast<const T*>(this);
        return code == HttpRespCode::Succ && typed && typed->data ? &*typed->data : nullptr;
    }

    int TimeSpan() const { return time.value_or(0); }
    const std::string& Error() const { return error; }
    bool HasPopupNotice() const { return popup_notice.has_value(); }
    virtual std::string ToJson() const { return JsonHelper::ToJson(*this); }
};

}  // namespace NetWork
