/*
 * Serves two signed POST routes over the shared order book: one opens an order and gives the
 * address of its checkout page, the other reports how the order stands. A failure shows in the
 * code inside the JSON body, while the HTTP status stays 200.
 */
#include "sandbox/CashApi.h"

#include <cstdlib>
#include <ctime>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "sandbox/Cryptography.h"

namespace Sandbox {
namespace {

using Json = nlohmann::ordered_json;

enum Code { kSuccess = 0, kSignError = 1099, kCommonError = 20001 };

Reply Answer(Code code, const std::string& message, const Json& data = nullptr) {
    const Json reply = {
        {"code", static_cast<int>(code)}, {"time", std::time(nullptr)}, {"message", message}, {"data", data}};
    return {.Body = reply.dump()};
}

}  // namespace

CashApi::CashApi(Server& server, OrderBook& orders, const Checkout& checkout) : _orders(orders), _checkout(checkout) {
    server.Route("POST", kCreatePath, [this](const Request& request) { return Create(request); });
    server.Route("POST", kCommitPath, [this](const Request& request) { return Commit(request); });
}

// The map is sorted by key, so the order of arrival does not matter: b=2 and a=1 are hashed as
// a=1&b=2 with the key straight after.
bool CashApi::IsSigned(const Request& request) {
    std::vector<std::string> pairs;
    for (const auto& [key, value] : request.Fields) {
        if (key != "signature") pairs.push_back(key + "=" + value);
    }
    return request.Fields.contains("timestamp") &&
           request.Field("signature") == Sha1(fmt::format("{}{}", fmt::join(pairs, "&"), kAuthKey));
}

Reply CashApi::Create(const Request& request) {
    constexpr size_t kIdDigits = 10;
    if (!IsSigned(request)) return Answer(kSignError, "Wrong signature");

    // Open returns the existing order for a known id, so a fresh random id gives each call an
    // order of its own.
    const Order order = _orders.Open(RandomHex(kIdDigits), request.Field("name"), "");
    const Json data = {
        {"step", "webview"},
        {"charge_id", std::atoi(request.Field("charge_id").c_str())},
        {"order_id", order.Number},
        {"url", _checkout.PageUrl(order)},
        {"monitor", {{"sub_string", Json::array({Checkout::kEndMarker})}}},
    };
    return Answer(kSuccess, "ok", data);
}

// Only reads the order: until the payer decides, the status is 1, however often this is called.
Reply CashApi::Commit(const Request& request) const {
    if (!IsSigned(request)) return Answer(kSignError, "Wrong signature");
    const auto order = _orders.Find(request.Field("order_id"));
    if (!order) return Answer(kCommonError, "No such order");
    return Answer(kSuccess, "ok", {{"order_id", order->Number}, {"status", static_cast<int>(order->Status)}});
}

}  // namespace Sandbox
