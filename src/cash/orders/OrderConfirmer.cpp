#include "cash/orders/OrderConfirmer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <ranges>
#include <set>

#include "cash/Charge.h"
#include "cash/FunctionDefine.h"
#include "cash/paycenter/PayCenterHttpManager.h"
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
/// How often an answer that changes nothing still writes the book, for the time that its orders have been seen.
constexpr double kSeenWriteSeconds = 600;

int64_t Now() { return static_cast<int64_t>((DateTime::UtcNow() - DateTime::UnixEpoch()).TotalSeconds()); }

bool IsFinalUnpaid(QueryOrderState state) {
    return state == QueryOrderState::PayFailed || state == QueryOrderState::PayCancel ||
           state == QueryOrderState::PayBacking || state == QueryOrderState::PayBacked;
}

/// Seconds since 1970 of a time that names its zone; 0 for any other text.
int64_t CentreTime(std::string_view text) {
    const std::optional<DateTime> time = DateTime::Parse(text);
    if (!time || time->Kind() == DateTimeKind::Unspecified) return 0;
    return static_cast<int64_t>((time->ToUniversalTime() - DateTime::UnixEpoch()).TotalSeconds());
}

int UserId() { return FunctionDefine::Instance() ? FunctionDefine::Instance()->userId : 0; }

/// Not yet handed over to be sent.
BookEntry Booking(const std::string& appOrderId, const std::string& channel, const NetWork::Commodity& commodity) {
    return {
        .app_order_id = appOrderId,
        .channel = channel,
        .user_id = UserId(),
        .commodity = commodity,
        .created = Now(),
        .centreCreated = PayCenterHttpManager::CentreNow().value_or(0),
        .unsent = true,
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
    _seenUntil = Time::Real();
    // A booking that was never handed over to be sent charged nothing.
    const bool unsent = _book.DropIf([](const BookEntry& entry) { return entry.order_no.empty() && entry.unsent; });
    if (unsent) DebugLog::Log("Purchases that were booked but never sent are forgotten");
    for (const BookEntry& entry : _book.Entries()) {
        if (entry.order_no.empty()) LogUnanswered(entry);
    }
    if (unsent) _bookUnsaved = true;
}

void OrderConfirmer::Settle(const std::optional<std::vector<std::string>>& creditedInSave,
                            const std::string& legacyMark) {
    _settled = true;
    // Copied first: recording a credit may add to the very list that it was given.
    const bool saysWhich = creditedInSave.has_value();
    const std::set<std::string, std::less<>> inSave =
        saysWhich ? std::set<std::string, std::less<>>(creditedInSave->begin(), creditedInSave->end())
                  : std::set<std::string, std::less<>>();
    const auto byMark = [&](const BookEntry& entry) {
        return legacyMark != entry.creditFrom ? Booked::Credited : Booked::Paid;
    };
    bool changed = false;
    for (BookEntry& entry : _book.Entries()) {
        if (entry.order_no.empty()) continue;
        const Booked was = entry.state;
        if (!saysWhich) {
            // Written by an older version, or salvaged in part: it can't tell a lost credit, so the book's word holds,
            // and what was being credited is judged by the mark as the older versions did.
            if (was == Booked::Crediting) entry.state = byMark(entry);
            if (entry.state == Booked::Credited) {
                entry.inSave = true;
                if (recordCredit) recordCredit(entry.order_no);
            }
        } else if (inSave.contains(entry.order_no)) {
            entry.state = Booked::Credited;
            entry.inSave = true;
        } else if (entry.inSave && (was == Booked::Crediting || was == Booked::Credited)) {
            // Killed before the save with the credit was written, or that save was lost to damage.
            entry.state = Booked::Paid;
        } else if (was == Booked::Crediting) {
            entry.state = byMark(entry);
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

bool OrderConfirmer::SaveBook(Charge::OrderBook::Reserve reserve) {
    CountSeen();
    _seenWritten = Time::Real();
    const bool saved = _book.Save(reserve);
    // A booking that the disk refused is dropped again, and leaves the book owing no more than it did.
    if (saved || reserve == Charge::OrderBook::Reserve::MayTake) _bookUnsaved = !saved;
    return saved;
}

bool OrderConfirmer::CanBook(const std::string& channel, const NetWork::Commodity& commodity) const {
    // As long as any app order id: the launch draws its own.
    constexpr size_t kLongestAppOrderId = 64;
    return _book.CouldSaveWith(Booking(std::string(kLongestAppOrderId, '0'), channel, commodity));
}

bool OrderConfirmer::BookLaunch(const std::string& appOrderId, const std::string& channel,
                                const NetWork::Commodity& commodity) {
    // What has passed so far is not this booking's.
    CountSeen();
    _book.Add(Booking(appOrderId, channel, commodity));
    // The reserve is for the numbers and states of the launches already out, never for a new one.
    if (SaveBook(Charge::OrderBook::Reserve::Keep)) return true;
    // Nothing is launched, so there is nothing to remember: the next write that succeeds forgets it on disk too.
    DropBooking(appOrderId);
    return false;
}

bool OrderConfirmer::DropBooking(const std::string& appOrderId) {
    return _book.DropIf(
        [&](const BookEntry& entry) { return entry.order_no.empty() && entry.app_order_id == appOrderId; });
}

bool OrderConfirmer::Sending(const std::string& appOrderId) {
    BookEntry* booked = _book.FindBooking(appOrderId);
    if (!booked || !booked->unsent) return booked != nullptr;
    booked->unsent = false;
    // Still the booking's own write, which leaves the reserve alone.
    if (SaveBook(Charge::OrderBook::Reserve::Keep)) return true;
    // Not sent after all, so nothing can be charged: the booking goes.
    DropBooking(appOrderId);
    return false;
}

void OrderConfirmer::Learn(const std::string& appOrderId, const std::string& orderNumber, const std::string& channel,
                           const NetWork::Commodity& commodity) {
    if (orderNumber.empty() || _book.Find(orderNumber)) return;
    CountSeen();
    const int64_t centreNow = PayCenterHttpManager::CentreNow().value_or(0);
    if (BookEntry* booked = _book.FindBooking(appOrderId)) {
        booked->order_no = orderNumber;
        booked->unsent = false;
        if (booked->centreCreated == 0) booked->centreCreated = centreNow;
    } else {
        _book.Add({
            .app_order_id = appOrderId,
            .order_no = orderNumber,
            .channel = channel,
            .user_id = UserId(),
            .commodity = commodity,
            .created = Now(),
            .centreCreated = centreNow,
        });
    }
    SaveBook();
    AskLater();
}

void OrderConfirmer::Refused(const std::string& appOrderId) {
    if (DropBooking(appOrderId)) SaveBook();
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
    // The centre's own word on when it made the order outweighs any other clock.
    if (const int64_t made = CentreTime(answer.data->created_at); made != 0 && made != entry->centreCreated) {
        _book.Find(orderNumber)->centreCreated = made;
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
    BookEntry* entry = _book.Find(orderNumber);
    // Money that is known to be paid is never given up, and a credited order is remembered for good.
    if (!entry || entry->state != Booked::Pending || entry->givenUp) return;
    if (AgeOf(*entry) < kGiveUpSeconds) {
        // So that the time seen outlives the launch, which may end in a kill.
        if (Time::Real() - _seenWritten >= kSeenWriteSeconds) SaveBook();
        return;
    }
    DebugLog::LogWarning(
        Format("Order {0} had no final answer within 72 hours and is asked about only at launch from now on: "
               "settle it by app order id {1}, order number {0}, user id {2}",
               entry->order_no, entry->app_order_id, entry->user_id));
    // It stays in the book, so that a payment that completes later is still credited.
    entry->givenUp = true;
    SaveBook();
}

double OrderConfirmer::AgeOf(const BookEntry& entry) const {
    const double seen = entry.seen + (Time::Real() - _seenUntil);
    const std::optional<int64_t> centreNow = PayCenterHttpManager::CentreNow();
    if (!centreNow || entry.centreCreated == 0) return seen;
    // A difference of two times from a damaged book or an odd server could overflow.
    return static_cast<double>(*centreNow) - static_cast<double>(entry.centreCreated);
}

void OrderConfirmer::CountSeen() {
    const double now = Time::Real();
    const double passed = now - _seenUntil;
    _seenUntil = now;
    for (BookEntry& entry : _book.Entries()) {
        // A damaged book may hold any number at all.
        entry.seen = std::isfinite(entry.seen) && entry.seen > 0 ? entry.seen + passed : passed;
    }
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
    entry->givenUp = false;
    if (creditMark) entry->creditFrom = creditMark();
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
        return !entry.order_no.empty() && !entry.givenUp &&
               (entry.state == Booked::Pending || entry.state == Booked::Paid) &&
               entry.commodity.productId == productId;
    });
}

std::vector<std::string> OrderConfirmer::Unnumbered() const {
    std::vector<std::string> ids;
    for (const BookEntry& entry : _book.Entries() | std::views::reverse) {
        if (entry.order_no.empty() && !entry.unsent) ids.push_back(entry.app_order_id);
    }
    return ids;
}

std::vector<std::pair<std::string, std::string>> OrderConfirmer::GivenUp() const {
    std::vector<std::pair<std::string, std::string>> orders;
    for (const BookEntry& entry : _book.Entries() | std::views::reverse) {
        if (entry.givenUp && entry.state == Booked::Pending) orders.emplace_back(entry.app_order_id, entry.order_no);
    }
    return orders;
}

bool OrderConfirmer::IsToAsk(const BookEntry& entry) const {
    return entry.state == Booked::Pending && !entry.order_no.empty() && (!entry.givenUp || !_askedGivenUp);
}

bool OrderConfirmer::HasPending() const {
    return std::ranges::any_of(_book.Entries(), [this](const BookEntry& entry) { return IsToAsk(entry); });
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
        if (IsToAsk(entry)) _toAsk.push_back({entry.order_no, entry.commodity});
    }
    _askedGivenUp = true;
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
