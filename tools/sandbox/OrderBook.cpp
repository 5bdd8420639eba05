/*
 * Keeps the orders in a vector behind one mutex and hands out copies, so a caller holds a snapshot
 * that later changes do not reach. Now takes no lock, since its offset is atomic; that is why Open
 * may call it while it holds the mutex.
 */
#include "sandbox/OrderBook.h"

#include <algorithm>
#include <chrono>

#include "sandbox/Cryptography.h"

namespace Sandbox {

Order OrderBook::Open(const std::string& appOrderId, const std::string& channel, const std::string& amount) {
    constexpr size_t kNumberDigits = 12;
    // One lock covers both search and insertion, or two launches at once with the same id could
    // each add an order.
    const std::scoped_lock lock(_mutex);
    const auto earlier = std::ranges::find(_orders, appOrderId, &Order::AppOrderId);
    // The earlier order comes back as it stands, perhaps already settled; the new channel and
    // amount are ignored.
    if (earlier != _orders.end()) return *earlier;
    return _orders.emplace_back(Order{.Number = "SB" + RandomHex(kNumberDigits),
                                      .AppOrderId = appOrderId,
                                      .Channel = channel,
                                      .Amount = amount,
                                      .Created = Now()});
}

void OrderBook::Settle(const std::string& number, OrderStatus outcome, const std::string& note) {
    const std::scoped_lock lock(_mutex);
    const auto order = std::ranges::find(_orders, number, &Order::Number);
    // The first outcome stays: declining a paid order changes neither its status nor its note.
    if (order == _orders.end() || order->Status != OrderStatus::Paying) return;
    order->Status = outcome;
    order->Note = note;
}

void OrderBook::MarkPageScriptRan(const std::string& number) {
    const std::scoped_lock lock(_mutex);
    const auto order = std::ranges::find(_orders, number, &Order::Number);
    if (order != _orders.end()) order->PageScriptRan = true;
}

std::optional<Order> OrderBook::Find(const std::string& number) const {
    const std::scoped_lock lock(_mutex);
    const auto order = std::ranges::find(_orders, number, &Order::Number);
    return order == _orders.end() ? std::nullopt : std::optional(*order);
}

int64_t OrderBook::Now() const {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::seconds>(now).count() + _clockAhead;
}

std::vector<Order> OrderBook::All() const {
    const std::scoped_lock lock(_mutex);
    return _orders;
}

}  // namespace Sandbox
