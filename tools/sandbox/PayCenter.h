#pragma once

#include "sandbox/Checkout.h"

namespace Sandbox {

/// The payment centre: launches of the three channels and the order query, each signed with MD5.
class PayCenter {
public:
    static constexpr const char* kAppKey = "sandbox-app-key";
    /// Also the AES key of the page scripts, hence its 32 bytes.
    static constexpr const char* kAppSecret = "sandbox-app-secret-0123456789abc";

    static constexpr const char* kPaypalPath = "/api/v1/payments/paypal";
    static constexpr const char* kCashAppPath = "/api/v1/payments/citcon_cashapp";
    static constexpr const char* kCardPath = "/api/v1/payments/credit_card";
    static constexpr const char* kQueryPath = "/api/v1/client/orders/query";

    /// How launches are answered.
    struct Plan {
        std::string Step = "webview";
        /// Settles the order at once, as a provider does that needs no page.
        std::optional<OrderStatus> Outcome;
        /// Answers with status 0, though an order is made and named.
        bool Refuse = false;
        /// Answers with status 0 and makes no order, as a centre does that turns a launch down.
        bool RefuseOutright = false;
        /// Leaves out the Date of the replies and the time of each order, as a centre may.
        bool Timeless = false;
    };

    PayCenter(Server& server, OrderBook& orders, const Checkout& checkout);

    void SetPlan(Plan plan);

private:
    Plan CurrentPlan() const;
    Reply Launch(const Request& request, const std::string& channel);
    Reply Query(const Request& request) const;
    /// With the centre's Date, unless the plan leaves it out.
    Reply Dated(Reply reply) const;

    OrderBook& _orders;
    const Checkout& _checkout;
    mutable std::mutex _mutex;
    Plan _plan;
};

}  // namespace Sandbox
