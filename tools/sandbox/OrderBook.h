#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Sandbox {

enum class OrderStatus { Paying = 1, Declined = 2, Paid = 3 };

/// One charge, at the payment centre or the cash API.
struct Order {
    std::string Number;
    std::string AppOrderId;
    std::string Channel;
    std::string Amount;
    OrderStatus Status = OrderStatus::Paying;
    /// What the payer typed into the checkout page.
    std::string Note;
    bool PageScriptRan = false;
    /// Seconds since 1970 by the sandbox's clock.
    int64_t Created = 0;
};

/// Every order made so far. Safe to use from any thread.
class OrderBook {
public:
    /// A repeated launch gets the order that it already made, so that a retry never charges twice.
    Order Open(const std::string& appOrderId, const std::string& channel, const std::string& amount);
    /// Only an order that is still being paid can be settled.
    void Settle(const std::string& number, OrderStatus outcome, const std::string& note = "");
    void MarkPageScriptRan(const std::string& number);

    std::optional<Order> Find(const std::string& number) const;
    std::vector<Order> All() const;

    /// The services' own clock, in seconds since 1970: the system's, moved as tests say.
    int64_t Now() const;
    void MoveClock(int64_t seconds) { _clockAhead += seconds; }

private:
    mutable std::mutex _mutex;
    std::vector<Order> _orders;
    std::atomic<int64_t> _clockAhead = 0;
};

}  // namespace Sandbox
