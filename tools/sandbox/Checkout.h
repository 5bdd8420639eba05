#pragma once

#include "sandbox/OrderBook.h"
#include "sandbox/Server.h"

namespace Sandbox {

/// The pages of a pretend payment provider, on which the payer pays or declines an order.
class Checkout {
public:
    static constexpr const char* kPagePath = "/checkout/page";
    /// The address of the last page, and of no other, holds this.
    static constexpr const char* kEndMarker = "/checkout/done";

    // The middles of the page's controls before any scrolling, as fractions of its height from the top.
    static constexpr float kNoteY = 0.50f;
    static constexpr float kPayY = 0.82f;
    static constexpr float kDeclineY = 0.93f;

    Checkout(Server& server, OrderBook& orders);

    std::string PageUrl(const Order& order) const;
    /// A script for the page that defines `all`, which shows a badge and tells the sandbox that it ran.
    static std::string PageScript(const Order& order);

private:
    Reply Show(const Request& request) const;
    Reply Decide(const Request& request);

    const Server& _server;
    OrderBook& _orders;
};

}  // namespace Sandbox
