#pragma once

#include <functional>

#include "cash/Charge.h"
#include "cash/InstanceComponentBase.h"
#include "cash/orders/OrderBook.h"

/// Sees every order whose number the game has learned through to a final answer, across failures and launches, and
/// credits each paid one exactly once.
///
/// Exactly once: before a credit, the entry is stored as crediting, with a mark of the save as it stands; the credit
/// writes the save; then the entry is stored as credited. A launch that finds an entry still crediting compares the
/// save with the mark: unchanged, the credit never reached the disk and is made again; changed, it did.
class OrderConfirmer final : public InstanceComponentBase<OrderConfirmer> {
public:
    /// What an answer comes to.
    enum class Outcome { Paid, Pending, Ended, Unknown };

    /// An order without a final answer for so long is dropped, and logged for the operator to settle.
    static constexpr int64_t kGiveUpSeconds = 72 * 3600;
    /// The pauses between background rounds; the last repeats.
    static constexpr std::array<float, 5> kRoundSeconds = {10, 30, 120, 600, 1800};

    /// Until it is set, nothing is credited. It says whether a credit may be made and shown now.
    std::function<bool()> mayCredit;

    /// A mark of the save that any credit changes. Setting it settles the credit that a launch died in.
    void SetCreditMark(std::function<std::string()> mark);

    /// Books an order at once. From now on it is asked about until it has a final answer.
    void Learn(const std::string& appOrderId, const std::string& orderNumber, const std::string& channel,
               const NetWork::Commodity& commodity);
    /// Credits a paid order that is in the book, unless that has been done; drops one that ended unpaid.
    Outcome Judge(const std::string& orderNumber, const NetWorkPayC::QueryOrderResponse& answer);
    /// Credits a booked order that is known to be paid, once, as soon as that may be done.
    void Credit(const std::string& orderNumber);
    /// Asks about every pending order now, and from then on at growing intervals.
    void AskNow();
    /// From the first interval on, as after a checkout that has just asked for itself.
    void AskLater();

    const Charge::OrderBook& Book() const { return _book; }
    /// An order for this product is paid or pending, and not yet credited.
    bool IsConfirming(const std::string& productId) const;

private:
    void _Awake() override;
    void OnUpdate() override;
    void OnApplicationPause(bool paused) override {
        if (!paused) AskNow();
    }

    bool MayCreditNow() const { return _creditMark && mayCredit && mayCredit(); }
    void CreditWaiting();
    void Round();
    void AskNext();
    bool DropExpired();
    bool HasPending() const;
    void Schedule(double seconds);

    Charge::OrderBook _book;
    std::function<std::string()> _creditMark;
    /// The background round's orders, asked about one at a time.
    std::vector<Charge::Order> _toAsk;
    bool _asking = false;
    bool _creditWaiting = false;
    size_t _round = 0;
    double _nextRound = 0;
};
