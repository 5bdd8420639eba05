#pragma once

#include "cash/Commodity.h"

namespace Charge {

/// How far an order of the book has come.
enum class Booked {
    /// Asked about until a final answer; or, without a number, a launch whose reply has not named one.
    Pending,
    /// Paid, and waiting for a moment when it may be credited.
    Paid,
    /// Being credited: the save holds the credit once a write that carries it succeeds.
    Crediting,
    /// Credited, and kept for good so that no later answer credits it again.
    Credited,
};
constexpr auto EnumNames(Booked) { return std::array{"Pending", "Paid", "Crediting", "Credited"}; }

/// One purchase, booked before its launch by its app order id. No card data.
struct BookEntry {
    std::string app_order_id;
    /// Empty until the launch's reply names it. The payment centre is asked by it alone.
    std::string order_no;
    std::string channel;
    int user_id = 0;
    /// What it buys: the offer, its amount and its dollar value, as they were when it was bought.
    NetWork::Commodity commodity;
    /// Seconds since 1970 by the device's calendar, when it was booked. The player may move that calendar, so nothing
    /// is decided by it.
    int64_t created = 0;
    Booked state = Booked::Pending;
    /// Of books written before `inSave`, and of credits since: what the save looked like just before the credit was
    /// written.
    std::string creditFrom;
    /// The credit is recorded in the save by the order's number, so the save as written tells whether it holds it.
    bool inSave = false;
    /// Seconds that the game has seen pass since it was booked, by a clock that the player can't move. None in the
    /// books of older versions, which count from the first launch that reads them.
    double seen = 0;
    /// When the payment centre made it, by the centre's own clock, in seconds since 1970; 0 while unknown.
    int64_t centreCreated = 0;
    /// Booked, and not yet handed over to be sent. Bookings of older books were all sent.
    bool unsent = false;
    /// Had no final answer within 72 hours: asked about only at launch, and named to support.
    bool givenUp = false;

    JSON_FIELDS(app_order_id, order_no, channel, user_id, commodity, created, state, creditFrom, inSave, seen,
                centreCreated, unsent, givenUp)
};

/// The purchases of the game, stored encrypted in a document of its own with a copy beside it, both numbered by
/// their writes. A book that can't be read is set aside, never wiped.
class OrderBook {
public:
    static constexpr const char* kName = "Orders.json";
    static constexpr const char* kCopyName = "Orders_copy.json";
    /// Space kept for the book's next write, given up when the disk has filled since: the number that a launch's reply
    /// names must reach the disk even then. As large as the book, and this much more.
    static constexpr const char* kReserveName = "Orders.reserve";
    static constexpr size_t kReserveMargin = 16 * 1024;

    /// Reads the newer of the book and its copy that can be read. When neither can, takes back the orders of the books
    /// set aside before that still read.
    static OrderBook Load();

    const std::vector<BookEntry>& Entries() const { return _entries; }
    std::vector<BookEntry>& Entries() { return _entries; }
    /// Nothing for an empty number.
    BookEntry* Find(std::string_view orderNumber);
    /// A purchase whose launch has not been answered with a number yet.
    BookEntry* FindBooking(std::string_view appOrderId);
    /// An order that is already in the book keeps what it has.
    BookEntry& Add(BookEntry entry);
    /// Drops what `drop` holds for.
    template <class Predicate>
    bool DropIf(Predicate drop) {
        return std::erase_if(_entries, drop) > 0;
    }
    /// Whether a write may give up the space kept in reserve.
    enum class Reserve { MayTake, Keep };

    /// Writes the book and then its copy, each atomically and both under the next number, each tried twice, and once
    /// more in the reserve's space unless told to keep it. Says whether both reached the disk; a failure is logged, and
    /// the memory keeps the truth.
    bool Save(Reserve reserve = Reserve::MayTake);
    /// Whether a write of the book with this booking added would reach the disk now, without the space kept in reserve.
    /// It writes as much as that write holds at its peak, through the same calls, and removes it all again.
    bool CouldSaveWith(const BookEntry& booking) const;

    /// What is stored.
    struct Document {
        std::vector<BookEntry> orders;
        /// One more with each write; none in the books of older versions.
        int64_t sequence = 0;

        JSON_FIELDS(orders, sequence)
    };

private:
    static std::string ReservePath();
    int64_t NextSequence() const;
    /// The scratch files of `CouldSaveWith`.
    static constexpr const char* kTrialName = "Orders_trial.json";
    static constexpr const char* kTrialGrowthName = "Orders_trial.growth";
    /// The book's trial and the growths of the book and of its copy.
    static std::array<std::string, 3> TrialPaths();
    static void RemoveTrials();
    void TakeBackSetAside();
    void KeepReserve();

    std::vector<BookEntry> _entries;
    int64_t _sequence = 0;
};

}  // namespace Charge
