#include "cash/orders/OrderConfirmer.h"

#include <algorithm>
#include <limits>
#include <ranges>
#include <set>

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

bool IsExpired(const BookEntry& entry, int64_t now) {
    // A damaged book may hold any time at all, and a difference of two could overflow.
    return entry.created <= now - OrderConfirmer::kGiveUpSeconds;
}

int UserId() { return FunctionDefine::Instance() ? FunctionDefine::Instance()->userId : 0; }

BookEntry Booking(const std::string& appOrderId, const std::string& channel, const NetWork::Commodity& commodity) {
    return {
        .app_order_id = appOrderId,
        .channel = channel,
        .user_id = UserId(),
        .commodity = commodity,
        .created = Now(),
    };
}

void LogUnanswered(const BookEntry& entry) {
    DebugLog::LogWarning(
        Format("The launch of app order id {0} was never answered with an order number: settle it by "
               "app order id {0}, user id {1}",
               entry.app_order_id, entry.user_id));
}

}  // namespace

void OrderConfirmer::_Awake() {
    _book = Charge::OrderBook::Load();
    _nextRound = kNever;
    for (const BookEntry& entry : _book.Entries()) {
        if (entry.order_no.empty()) LogUnanswered(entry);
    }
}

void OrderConfirmer::Settle(const std::vector<std::string>& creditedInSave, const std::string& legacyMark) {
    _settled = true;
    const std::set<std::string, std::less<>> inSave(creditedInSave.begin(), creditedInSave.end());
    bool changed = false;
    for (BookEntry& entry : _book.Entries()) {
        if (entry.order_no.empty()) continue;
        const Booked was = entry.state;
        if (inSave.contains(entry.order_no)) {
            entry.state = Booked::Credited;
            entry.inSave = true;
        } else if (entry.inSave && (was == Booked::Crediting || was == Booked::Credited)) {
            // Killed before the save with the credit was written, or that save was lost to damage.
            entry.state = Booked::Paid;
        } else if (was == Booked::Crediting) {
            entry.state = legacyMark != entry.creditFrom ? Booked::Credited : Booked::Paid;
        }
        if (entry.state == was) continue;
        changed = true;
        if (was == Booked::Credited) {
            DebugLog::LogWarning(
                Format("Order {0} was credited in a save that has been lost, and is credited again", entry.order_no));
        } else if (was == Booked::Crediting || entry.state == Booked::Credited) {
            DebugLog::Log(Format("Order {0} was {1} when the game last stopped", entry.order_no,
                                 entry.state == Booked::Credited ? "credited" : "not yet credited"));
        }
    }
    _creditWaiting =
        std::ranges::any_of(_book.Entries(), [](const BookEntry& entry) { return entry.state == Booked::Paid; });
    if (changed || _bookUnsaved) SaveBook();
}

void OrderConfirmer::Saved(const std::vector<std::string>& creditedInSave) {
    const bool crediting = std::ranges::any_of(
        _book.Entries(), [](const BookEntry& entry) { return entry.state == Booked::Crediting && entry.inSave; });
    if (crediting) {
        const std::set<std::string, std::less<>> inSave(creditedInSave.begin(), creditedInSave.end());
        for (BookEntry& entry : _book.Entries()) {
            if (entry.state == Booked::Crediting && entry.inSave && inSave.contains(entry.order_no))
                entry.state = Booked::Credited;
        }
    }
    // The disk took a write: whatever the book still owes it goes too.
    if (crediting || _bookUnsaved) SaveBook();
}

bool OrderConfirmer::SaveBook() {
    _bookUnsaved = !_book.Save();
    return !_bookUnsaved;
}

bool OrderConfirmer::CanBook(const std::string& channel, const NetWork::Commodity& commodity) const {
    // As long as any app order id: the launch draws its own.
    constexpr size_t kLongestAppOrderId = 64;
    return _book.CouldSaveWith(Booking(std::string(kLongestAppOrderId, '0'), channel, commodity));
}

bool OrderConfirmer::BookLaunch(const std::string& appOrderId, const std::string& channel,
                                const NetWork::Commodity& commodity) {
    _book.Add(Booking(appOrderId, channel, commodity));
    // The reserve is for the numbers and states of the launches already out, never for a new one. What the book owed
    // the disk before, it still owes.
    if (_book.Save(Charge::OrderBook::Reserve::Keep)) {
        _bookUnsaved = false;
        return true;
    }
    // Nothing is launched, so there is nothing to remember: the next write that succeeds forgets it on disk too.
    _book.DropIf([&](const BookEntry& entry) { return entry.order_no.empty() && entry.app_order_id == appOrderId; });
    return false;
}

void OrderConfirmer::Learn(const std::string& appOrderId, const std::string& orderNumber, const std::string& channel,
                           const NetWork::Commodity& commodity) {
    if (orderNumber.empty() || _book.Find(orderNumber)) return;
    if (BookEntry* booked = _book.FindBooking(appOrderId)) {
        booked->order_no = orderNumber;
    } else {
        _book.Add({
            .app_order_id = appOrderId,
            .order_no = orderNumber,
            .channel = channel,
            .user_id = UserId(),
            .commodity = commodity,
            .created = Now(),
        });
    }
    SaveBook();
    AskLater();
}

void OrderConfirmer::Unanswered(const std::string& appOrderId) const {
    const auto booked = std::ranges::find_if(_book.Entries(), [&](const BookEntry& entry) {
        return entry.order_no.empty() && entry.app_order_id == appOrderId;
    });
    if (booked != _book.Entries().end()) LogUnanswered(*booked);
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
    if (!IsFinalUnpaid(state)) {
        GiveUpIfExpired(orderNumber);
        return Outcome::Pending;
    }
    if (entry->state == Booked::Pending) {
        _book.DropIf([&](const BookEntry& it) { return it.order_no == orderNumber; });
        SaveBook();
    }
    return Outcome::Ended;
}

// Only after an answer: a kill or a dead connection at hour 72 ends nothing.
void OrderConfirmer::GiveUpIfExpired(const std::string& orderNumber) {
    const BookEntry* entry = _book.Find(orderNumber);
    // Money that is known to be paid is never given up, and a credited order is remembered for good.
    if (!entry || entry->state != Booked::Pending || !IsExpired(*entry, Now())) return;
    DebugLog::LogWarning(
        Format("Order {0} had no final answer within 72 hours and is no longer asked about: "
               "settle it by app order id {1}, order number {0}, user id {2}",
               entry->order_no, entry->app_order_id, entry->user_id));
    _book.DropIf([&](const BookEntry& it) { return it.order_no == orderNumber; });
    SaveBook();
}

void OrderConfirmer::Credit(const std::string& orderNumber) {
    BookEntry* entry = _book.Find(orderNumber);
    if (!entry || entry->state == Booked::Credited || entry->state == Booked::Crediting) return;
    if (!MayCreditNow()) {
        if (entry->state != Booked::Paid) {
            entry->state = Booked::Paid;
            SaveBook();
        }
        _creditWaiting = true;
        return;
    }
    entry->state = Booked::Crediting;
    entry->inSave = true;
    // The save tells by itself whether it holds the credit, so a book that the disk refuses holds nothing up: the
    // player gets what is paid, and the disk gets it with the first write that succeeds.
    SaveBook();
    recordCredit(orderNumber);
    // A copy: a buyer who hears of it may buy again, and so add to the book.
    const NetWork::Commodity commodity = entry->commodity;
    FunctionDefine::Instance()->OnChargeSucc(commodity);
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
        return !entry.order_no.empty() && (entry.state == Booked::Pending || entry.state == Booked::Paid) &&
               entry.commodity.productId == productId;
    });
}

std::vector<std::string> OrderConfirmer::Unnumbered() const {
    std::vector<std::string> ids;
    for (const BookEntry& entry : _book.Entries() | std::views::reverse) {
        if (entry.order_no.empty()) ids.push_back(entry.app_order_id);
    }
    return ids;
}

bool OrderConfirmer::HasPending() const {
    return std::ranges::any_of(_book.Entries(), [](const BookEntry& entry) {
        return entry.state == Booked::Pending && !entry.order_no.empty();
    });
}

// Nothing is made here in a frame in which nothing is due.
void OrderConfirmer::OnUpdate() {
    if (_creditWaiting && MayCreditNow()) CreditWaiting();
    if (Time::Real() >= _nextRound) Round();
}

void OrderConfirmer::Round() {
    Schedule(kRoundSeconds.at(std::min(_round, kRoundSeconds.size() - 1)));
    ++_round;
    if (_bookUnsaved) SaveBook();
    if (_asking) return;
    for (const BookEntry& entry : _book.Entries()) {
        if (entry.state == Booked::Pending && !entry.order_no.empty())
            _toAsk.push_back({entry.order_no, entry.commodity});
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
