#pragma once

#include <functional>

#include "cash/Charge.h"
#include "cash/InstanceComponentBase.h"
#include "cash/orders/OrderBook.h"

/// Books every purchase before its launch, sees every order whose number the game has learned through to a final
/// answer, across failures and launches, and credits each paid one exactly once.
///
/// Exactly once: the number of an order being credited goes into the save with its credit, so that any write that
/// carries the credit also says so. The order is credited for good once such a write has reached the disk. A launch
/// compares the book with the save as it was read: an order that the book has credited, or was crediting, but whose
/// number the save lacks, as after a kill or a fall back on the save's backup, is credited again.
class OrderConfirmer final : public InstanceComponentBase<OrderConfirmer> {
public:
    /// What an answer comes to.
    enum class Outcome { Paid, Pending, Ended, Unknown };

    /// An order still without a final answer after so long is asked once more, and given up on an answer that is
    /// still not final, with a line for the operator to settle it. Silence gives up nothing. The time is the payment
    /// centre's where its replies tell it, and otherwise the time that the game has seen pass: never the calendar of
    /// the device, which the player can move.
    static constexpr int64_t kGiveUpSeconds = 72 * 3600;
    /// The pauses between background rounds; the last repeats.
    static constexpr std::array<float, 5> kRoundSeconds = {10, 30, 120, 600, 1800};

    /// Until it is set, nothing is credited. It says whether a credit may be made and shown now.
    std::function<bool()> mayCredit;
    /// Puts the number of an order into the save in memory, just before its credit is made there.
    std::function<void(const std::string&)> recordCredit;

    /// What the save looked like just before a credit, for a save that can't tell which credits it holds.
    std::function<std::string()> creditMark;

    /// The numbers that the save holds as it was read, or nothing for a save that does not say, as one written by an
    /// older version does. Settles the credits that a launch died in or that a damaged save lost; nothing is credited
    /// before. `legacyMark` is what the save looked like, for the crediting entries of a save that does not say.
    void Settle(const std::optional<std::vector<std::string>>& creditedInSave, const std::string& legacyMark);
    /// A write of the save reached the disk with these numbers: their orders are credited for good.
    void Saved(const std::vector<std::string>& creditedInSave);

    /// Whether a purchase could be booked now. It keeps the space in reserve, as a booking does.
    bool CanBook(const std::string& channel, const NetWork::Commodity& commodity) const;
    /// Books a purchase before its launch. False when the book can't be written without the space kept in reserve for
    /// the launches already out: then nothing may be launched.
    [[nodiscard]] bool BookLaunch(const std::string& appOrderId, const std::string& channel,
                                  const NetWork::Commodity& commodity);
    /// The booked launch is handed over to be sent now. False when the book can't say so: then it must not be sent.
    /// A booking that never got this far is forgotten at the next launch, since nothing can have been charged.
    [[nodiscard]] bool Sending(const std::string& appOrderId);
    /// Gives a booked purchase the number that its launch's reply names, or books the order anew. From now on it is
    /// asked about until it has a final answer.
    void Learn(const std::string& appOrderId, const std::string& orderNumber, const std::string& channel,
               const NetWork::Commodity& commodity);
    /// The payment centre refused a launch in a reply that names no order: nothing was charged, and its booking ends.
    void Refused(const std::string& appOrderId);
    /// A launch that was never answered: its booking stays, for the operator to settle by app order id and user id.
    void Unanswered(const std::string& appOrderId) const;
    /// Judges an answer about an order: credits a paid order that is in the book, unless that has been done; drops one
    /// that ended unpaid.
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
    /// The app order ids of the launches that were sent and never got a number, newest first.
    std::vector<std::string> Unnumbered() const;
    /// The orders given up after 72 hours, newest first, by app order id and number.
    std::vector<std::pair<std::string, std::string>> GivenUp() const;
    /// How old an order is, by the best clock there is for it.
    double AgeOf(const Charge::BookEntry& entry) const;

private:
    void _Awake() override;
    void OnUpdate() override;
    void OnApplicationPause(bool paused) override {
        if (!paused) AskNow();
    }

    bool MayCreditNow() const { return _settled && recordCredit && mayCredit && mayCredit(); }
    /// Forgets a booking that has no number yet.
    bool DropBooking(const std::string& appOrderId);
    /// Adds the time since the last count to every order's `seen`.
    void CountSeen();
    /// Remembers a failure, so that the book is written again at the next chance.
    bool SaveBook(Charge::OrderBook::Reserve reserve = Charge::OrderBook::Reserve::MayTake);
    void CreditWaiting();
    void Round();
    void AskNext();
    /// After an answer that is not final.
    void GiveUpIfExpired(const std::string& orderNumber);
    /// Orders to ask about in a round. The given-up ones only in the first round of a launch.
    bool IsToAsk(const Charge::BookEntry& entry) const;
    bool HasPending() const;
    void Schedule(double seconds);

    Charge::OrderBook _book;
    bool _settled = false;
    bool _bookUnsaved = false;
    /// The background round's orders, asked about one at a time.
    std::vector<Charge::Order> _toAsk;
    bool _asking = false;
    bool _creditWaiting = false;
    size_t _round = 0;
    double _nextRound = 0;
    /// Real time up to which the orders' `seen` has been counted.
    double _seenUntil = 0;
    double _seenWritten = 0;
    bool _askedGivenUp = false;
};
