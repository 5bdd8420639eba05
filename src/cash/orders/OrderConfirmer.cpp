#include "cash/orders/OrderConfirmer.h"

#include <algorithm>
#include <limits>

#include "cash/Charge.h"
#include "cash/FunctionDefine.h"
#include "cash/paycenter/Responses.h"
#include "cash/util/DebugLog.h"
#include "engine/core/Time.h"
#include "engine/text/Format.h"
#include "engine/time/DateTime.h"

using Charge::Booked;
using Charge::BookEntry;
using NetWorkPayC::QueryOrderResponse;
using NetWorkPayC::QueryOrderState;

namespace {

constexpr double kNever = std::numeric_limits<double>::infinity();

int64_t Now() { return static_cast<int64_t>((DateTime::UtcNow() - DateTime::UnixEpoch()).TotalSeconds()); }

bool IsFinalUnpaid(QueryOrderState state) {
    return state == QueryOrderState::PayFailed || state == QueryOrderState::PayCancel ||
           state == QueryOrderState::PayBacking || state == QueryOrderState::PayBacked;
}

}  // namespace

void OrderConfirmer::_Awake() {
    _book = Charge::OrderBook::Load();
    if (DropExpired()) _book.Save();
    _nextRound = kNever;
    _creditWaiting = std::ranges::any_of(_book.Entries(), [](const BookEntry& entry) {
        return entry.state == Booked::Paid || entry.state == Booked::Crediting;
    });
}

void OrderConfirmer::SetCreditMark(std::function<std::string()> mark) {
    _creditMark = std::move(mark);
    if (!_creditMark) return;
    bool changed = false;
    for (const BookEntry& entry : _book.Entries()) {
        if (entry.state != Booked::Crediting) continue;
        BookEntry& settled = *_book.Find(entry.order_no);
        const bool saved = _creditMark() != entry.creditFrom;
        settled.state = saved ? Booked::Credited : Booked::Paid;
        DebugLog::Log(Format("Order {0} was {1} when the game last stopped", entry.order_no,
                             saved ? "credited" : "not yet credited"));
        changed = true;
    }
    if (changed) _book.Save();
}

void OrderConfirmer::Learn(const std::string& appOrderId, const std::string& orderNumber, const std::string& channel,
                           const NetWork::Commodity& commodity) {
    if (orderNumber.empty() || _book.Find(orderNumber)) return;
    _book.Add({
        .app_order_id = appOrderId,
        .order_no = orderNumber,
        .channel = channel,
        .user_id = FunctionDefine::Instance() ? FunctionDefine::Instance()->userId : 0,
        .commodity = commodity,
        .created = Now(),
    });
    _book.Save();
    AskLater();
}

OrderConfirmer::Outcome OrderConfirmer::Judge(const std::string& orderNumber, const QueryOrderResponse& answer) {
    const BookEntry* entry = _book.Find(orderNumber);
    if (!entry) {
        DebugLog::LogWarning(
            Format("An answer about order {0}, which is not in the book, changes nothing", orderNumber));
        return Outcome::Unknown;
    }
    if (answer.IsFailed() || !answer.data) return Outcome::Pending;
    if (answer.data->order_no != orderNumber) {
        DebugLog::LogError(Format("The answer about order {0} speaks of order {1}: it pays nothing", orderNumber,
                                  answer.data->order_no));
        return Outcome::Pending;
    }
    const QueryOrderState state = answer.data->status;
    if (state == QueryOrderState::PaySuccess) {
        Credit(orderNumber);
        return Outcome::Paid;
    }
    if (!IsFinalUnpaid(state)) return Outcome::Pending;
    if (entry->state == Booked::Pending) {
        _book.DropIf([&](const BookEntry& it) { return it.order_no == orderNumber; });
        _book.Save();
    }
    return Outcome::Ended;
}

void OrderConfirmer::Credit(const std::string& orderNumber) {
    BookEntry* entry = _book.Find(orderNumber);
    if (!entry || entry->state == Booked::Credited || entry->state == Booked::Crediting) return;
    if (!MayCreditNow()) {
        if (entry->state != Booked::Paid) {
            entry->state = Booked::Paid;
            _book.Save();
        }
        _creditWaiting = true;
        return;
    }
    entry->state = Booked::Crediting;
    entry->creditFrom = _creditMark();
    _book.Save();
    // A copy: a buyer who hears of it may buy again, and so add to the book.
    const NetWork::Commodity commodity = entry->commodity;
    FunctionDefine::Instance()->OnChargeSucc(commodity);
    if (BookEntry* credited = _book.Find(orderNumber)) credited->state = Booked::Credited;
    _book.Save();
}

void OrderConfirmer::CreditWaiting() {
    _creditWaiting = false;
    std::vector<std::string> paid;
    for (const BookEntry& entry : _book.Entries()) {
        if (entry.state == Booked::Paid) paid.push_back(entry.order_no);
    }
    for (const std::string& number : paid) Credit(number);
}

void OrderConfirmer::AskNow() {
    _round = 0;
    Schedule(0);
}

void OrderConfirmer::AskLater() {
    _round = 1;
    Schedule(kRoundSeconds.front());
}

void OrderConfirmer::Schedule(double seconds) { _nextRound = HasPending() ? Time::Real() + seconds : kNever; }

bool OrderConfirmer::IsConfirming(const std::string& productId) const {
    return std::ranges::any_of(_book.Entries(), [&](const BookEntry& entry) {
        return (entry.state == Booked::Pending || entry.state == Booked::Paid) &&
               entry.commodity.productId == productId;
    });
}

bool OrderConfirmer::HasPending() const {
    return std::ranges::any_of(_book.Entries(), [](const BookEntry& entry) { return entry.state == Booked::Pending; });
}

// Nothing is made here in a frame in which nothing is due.
void OrderConfirmer::OnUpdate() {
    if (_creditWaiting && MayCreditNow()) CreditWaiting();
    if (Time::Real() >= _nextRound) Round();
}

void OrderConfirmer::Round() {
    Schedule(kRoundSeconds.at(std::min(_round, kRoundSeconds.size() - 1)));
    ++_round;
    if (DropExpired()) _book.Save();
    if (_asking) return;
    for (const BookEntry& entry : _book.Entries()) {
        if (entry.state == Booked::Pending) _toAsk.push_back({entry.order_no, entry.commodity});
    }
    AskNext();
}

void OrderConfirmer::AskNext() {
    _asking = !_toAsk.empty();
    if (!_asking) return;
    const Charge::Order order = _toAsk.back();
    _toAsk.pop_back();
    Charge::QueryInBackground(order.Number, [self = Handle(this), order](const QueryOrderResponse* answer) {
        if (!self) return;
        if (answer) Charge::RaiseOutcome(order, *answer, false);
        self->AskNext();
    });
}

bool OrderConfirmer::DropExpired() {
    const int64_t now = Now();
    return _book.DropIf([now](const BookEntry& entry) {
        // A damaged book may hold any time at all, and a difference of two could overflow.
        const bool expired = entry.created <= now - kGiveUpSeconds;
        if (expired && entry.state == Booked::Pending) {
            DebugLog::LogWarning(
                Format("Order {0} had no final answer within 72 hours and is no longer asked about: "
                       "settle it by app order id {1}, order number {0}, user id {2}",
                       entry.order_no, entry.app_order_id, entry.user_id));
        }
        // Money that is known to be paid is never given up, and a credited order is remembered for good.
        return expired && entry.state == Booked::Pending;
    });
}
