/*
 * Plays a payment centre with three launch routes, one for each channel, and a query route. A
 * launch passes the signature, the form of its fields and the current plan, in that order, before
 * it opens an order; a query later reads that order's status, which the checkout page or the plan
 * may have settled. Each reply goes through Dated on its way out.
 */
#include "sandbox/PayCenter.h"

#include <algorithm>
#include <ctime>
#include <iomanip>
#include <locale>
#include <regex>
#include <sstream>

#include <nlohmann/json.hpp>

#include "sandbox/Cryptography.h"

namespace Sandbox {
namespace {

using Json = nlohmann::ordered_json;

// These go into the body as error_code; the HTTP status of a rejection stays 200.
enum ErrorCode { kBadRequest = 400, kBadSignature = 401, kRefused = 402, kNoSuchOrder = 404 };

Reply Accept(const Json& data) { return {.Body = Json{{"info", "ok"}, {"status", 1}, {"data", data}}.dump()}; }

Reply Reject(ErrorCode code, const std::string& message, const Json& data = nullptr) {
    const Json error = {{"error_code", static_cast<int>(code)}, {"error_msg", message}};
    return {.Body = Json{{"info", "error"}, {"status", 0}, {"error", error}, {"data", data}}.dump()};
}

// Field gives an empty string for an absent key, so absent and empty count the same.
bool HasAll(const Request& request, std::initializer_list<const char*> keys) {
    return std::ranges::none_of(keys, [&](const char* key) { return request.Field(key).empty(); });
}

// Each pair is encoded and closed with "&" in the map's sorted order, and the secret follows the
// last one. A field a=1 adds "YQ==MQ==&" to the hashed text.
bool IsSigned(const Request& request) {
    std::string text;
    for (const auto& [key, value] : request.Fields) {
        if (key != "signature") text += Base64(key) + Base64(value) + "&";
    }
    return HasAll(request, {"nonce", "app_user_id", "timestamp"}) && request.Field("app_key") == PayCenter::kAppKey &&
           request.Field("signature") == Md5(text + PayCenter::kAppSecret);
}

bool IsWellFormedLaunch(const Request& request, bool byCard) {
    // Cents may not end in zero: 5, 4.5 and 4.05 pass, but 5.00 and 4.50 do not.
    const std::regex dollars(R"(\d{1,6}(\.\d?[1-9])?)");
    return HasAll(request, {"app_order_id", "callback_url", "currency"}) &&
           std::regex_match(request.Field("amount"), dollars) &&
           (!byCard || HasAll(request, {"card_number", "cvc", "year", "month", "first_name", "last_name", "email"}));
}

// The 16 hexadecimal characters serve as the 16 bytes of the vector themselves and are not decoded
// first. The receiver can split the content at "#", which occurs in neither hexadecimal nor
// Base64, then has to undo Base64, AES and Base64 again.
Json EncipheredPageScript(const Order& order) {
    constexpr size_t kIvLength = 16;
    const std::string iv = RandomHex(kIvLength);
    const std::string cipher = EncryptAes(PayCenter::kAppSecret, iv, Base64(Checkout::PageScript(order)));
    return {{"sub_string", Checkout::kPagePath}, {"content", iv + "#" + Base64(cipher)}};
}

/// In UTC, with the English names of days and months that HTTP asks for, whatever the locale.
std::string TimeText(int64_t seconds, const char* format) {
    const std::time_t time = seconds;
    std::tm utc{};
    // gmtime_r fills the caller's own structure, so threads do not share a buffer as they would
    // with gmtime.
    gmtime_r(&time, &utc);
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << std::put_time(&utc, format);
    return text.str();
}

}  // namespace

PayCenter::PayCenter(Server& server, OrderBook& orders, const Checkout& checkout)
    : _orders(orders), _checkout(checkout) {
    // The route alone names the channel; no field of the request is consulted for it.
    server.Route("POST", kPaypalPath, [this](const Request& request) { return Dated(Launch(request, "paypal")); });
    server.Route("POST", kCashAppPath, [this](const Request& request) { return Dated(Launch(request, "cash_app")); });
    server.Route("POST", kCardPath, [this](const Request& request) { return Dated(Launch(request, "credit_card")); });
    server.Route("GET", kQueryPath, [this](const Request& request) { return Dated(Query(request)); });
}

void PayCenter::SetPlan(Plan plan) {
    const std::scoped_lock lock(_mutex);
    _plan = std::move(plan);
}

PayCenter::Plan PayCenter::CurrentPlan() const {
    const std::scoped_lock lock(_mutex);
    return _plan;
}

Reply PayCenter::Launch(const Request& request, const std::string& channel) {
    const bool byCard = channel == "credit_card";
    if (!IsSigned(request)) return Reject(kBadSignature, "Wrong signature");
    if (!IsWellFormedLaunch(request, byCard)) return Reject(kBadRequest, "A parameter is missing or malformed");

    // One copy serves all of the checks below, so a SetPlan from another thread cannot change them
    // halfway.
    const Plan plan = CurrentPlan();
    // Refusing here leaves no order behind, whereas the refusal further down comes after the order
    // is opened and gives its number, so that it can still be queried.
    if (plan.RefuseOutright) return Reject(kRefused, "The charge was refused");
    const Order order = _orders.Open(request.Field("app_order_id"), channel, request.Field("amount"));
    // Settle acts only on an order still being paid, so a repeated launch under a new plan does
    // not alter an earlier outcome.
    if (plan.Outcome) _orders.Settle(order.Number, *plan.Outcome);
    if (plan.Refuse) return Reject(kRefused, "The charge was refused", {{"order_no", order.Number}});

    Json data = {
        {"step", plan.Step},
        {"order_no", order.Number},
        {"app_order_id", order.AppOrderId},
        {"url", _checkout.PageUrl(order)},
        {"monitor", {{"sub_string", Json::array({Checkout::kEndMarker})}}},
    };
    if (byCard) data["helpers"] = Json::array({EncipheredPageScript(order)});
    return Accept(data);
}

Reply PayCenter::Query(const Request& request) const {
    if (!IsSigned(request)) return Reject(kBadSignature, "Wrong signature");
    const auto order = _orders.Find(request.Field("order_no"));
    if (!order) return Reject(kNoSuchOrder, "No such order");
    Json data = {
        {"order_no", order->Number}, {"app_order_id", order->AppOrderId},         {"currency", "USD"},
        {"amount", order->Amount},   {"status", static_cast<int>(order->Status)},
    };
    // A timeless plan leaves out both this field and the Date header.
    if (!CurrentPlan().Timeless) data["created_at"] = TimeText(order->Created, "%Y-%m-%dT%H:%M:%SZ");
    return Accept(data);
}

// Now includes the shift set by MoveClock, so the header moves with it, while created_at keeps the
// time at which the order was opened.
Reply PayCenter::Dated(Reply reply) const {
    if (!CurrentPlan().Timeless) reply.Headers["Date"] = TimeText(_orders.Now(), "%a, %d %b %Y %H:%M:%S GMT");
    return reply;
}

}  // namespace Sandbox
