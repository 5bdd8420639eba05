/*
 * Gives the payment centre's JSON replies their C++ shape. Each reply adds an optional `data` to
 * the status and error of PayCenterResponse, and ToObjectOrFailure turns an accepted reply without
 * it into a failed one. Callers therefore check IsFailed() before they read `data`. The field
 * lists name the members that take part in the JSON, so a new member has to be listed as well.
 */
#pragma once

#include "cash/net/Records.h"
#include "cash/paycenter/PayCenterResponse.h"

namespace NetWorkPayC {

// The underlying type is int, so a variable can also hold a number without a name here, such as 6;
// a switch needs a default.
enum class QueryOrderState {
    Creat = 0,
    Paying = 1,
    PayFailed = 2,
    PaySuccess = 3,
    PayBacking = 4,
    PayBacked = 5,
    PayCancel = 9,
};

/// What the game is to do after a launch.
namespace Step {
// `step` is a plain string, so it may also hold a text that matches none of these.
inline constexpr std::string_view kWebView = "webview";
inline constexpr std::string_view kComplete = "complete";
inline constexpr std::string_view kBrowser = "browser";
inline constexpr std::string_view kWaitForm = "wait_form";
}  // namespace Step

/// What the launches of all three channels answer.
struct LaunchData {
    std::string step;
    std::string order_no;
    std::string app_order_id;
    std::string url;
    NetWork::Monitor monitor;

    JSON_FIELDS(step, order_no, app_order_id, url, monitor)
};

struct LaunchPaypalResponse : PayCenterResponse {
    struct Data : LaunchData {
        // Apart from PayCenterResponse::status, which alone decides IsFailed().
        int status = 0;

        JSON_FIELDS(step, order_no, app_order_id, url, status, monitor)
    };

    // ToObjectOrFailure reads this member by name, so each reply must call it `data`.
    std::optional<Data> data;

    JSON_REPLY_FIELDS(PayCenterResponse)
};

struct LaunchCashAppResponse : PayCenterResponse {
    using Data = LaunchData;

    std::optional<Data> data;

    JSON_REPLY_FIELDS(PayCenterResponse)
};

struct LaunchCreditCardResponse : PayCenterResponse {
    /// An enciphered page script: `content` is an IV, "#" and the cipher text.
    struct Helper {
        std::string sub_string;
        std::string content;

        JSON_FIELDS(sub_string, content)
    };

    struct Data : LaunchData {
        int status = 0;
        std::vector<NetWork::Field> fields;
        std::string request_id;
        std::vector<Helper> helpers;

        // Names the inherited members again beside its own.
        JSON_FIELDS(step, order_no, app_order_id, url, status, monitor, fields, request_id, helpers)

        /// The helpers deciphered, their scripts still in Base64. Those that cannot be used are left out.
        std::vector<NetWork::JavaScript> HelperToJavaScript() const;
    };

    std::optional<Data> data;

    JSON_REPLY_FIELDS(PayCenterResponse)
};

struct GetMerchantResponse : PayCenterResponse {
    using Monitor = NetWork::Monitor;

    struct Data {
        int id = 0;
        std::string merchant_id;
        std::string gateway;
        std::string group;

        JSON_FIELDS(id, merchant_id, gateway, group)
    };

    std::optional<Data> data;

    JSON_REPLY_FIELDS(PayCenterResponse)
};

struct LaunchApplePayResponse : PayCenterResponse {
    // Not a LaunchData: it has no `url` and no `monitor`, so code written for the other launches
    // can't take it.
    struct Data {
        std::string step;
        std::string order_no;
        std::string app_order_id;
        int status = 0;

        JSON_FIELDS(step, order_no, app_order_id, status)
    };

    std::optional<Data> data;

    JSON_REPLY_FIELDS(PayCenterResponse)
};

struct QueryOrderResponse : PayCenterResponse {
    struct Data {
        std::string request_id;
        std::string order_no;
        std::string app_order_id;
        std::string currency;
        // The sums stay texts, which keeps their digits as sent; arithmetic needs them parsed
        // first.
        std::string amount;
        std::string fee;
        std::string net_amount;
        // A fresh record starts in a state that IsPaid() doesn't accept.
        QueryOrderState status = QueryOrderState::Creat;
        std::string created_at;
        std::string pay_at;

        JSON_FIELDS(request_id, order_no, app_order_id, currency, amount, fee, net_amount, status, created_at, pay_at)
    };

    // An accepted reply says only that the query was answered. IsPaid() also wants PaySuccess in
    // here.
    std::optional<Data> data;

    JSON_REPLY_FIELDS(PayCenterResponse)

    bool IsPaid() const { return !IsFailed() && data && data->status == QueryOrderState::PaySuccess; }
};

}  // namespace NetWorkPayC
