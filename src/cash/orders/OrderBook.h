#pragma once

#include "cash/Commodity.h"

namespace Charge {

/// How far an order of the book has come.
enum class Booked {
    /// Asked about until a final answer.
    Pending,
    /// Paid, and waiting for a moment when it may be credited.
    Paid,
    /// Being credited: the save either has the credit or is still as `creditFrom` describes it.
    Crediting,
    /// Credited, and kept for good so that no later answer credits it again.
    Credited,
};
constexpr auto EnumNames(Booked) { return std::array{"Pending", "Paid", "Crediting", "Credited"}; }

/// One order of the payment centre, from the moment that its number is known. No card data.
struct BookEntry {
    std::string app_order_id;
    std::string order_no;
    std::string channel;
    int user_id = 0;
    /// What it buys: the offer, its amount and its dollar value.
    NetWork::Commodity commodity;
    /// Seconds since 1970, when the number was learned.
    int64_t created = 0;
    Booked state = Booked::Pending;
    /// What the save looked like just before the credit was written.
    std::string creditFrom;

    JSON_FIELDS(app_order_id, order_no, channel, user_id, commodity, created, state, creditFrom)
};

/// The orders that the game has learned the number of, stored encrypted in a document of its own with a copy beside
/// it. A book that can't be read is set aside, never wiped.
class OrderBook {
public:
    static constexpr const char* kName = "Orders.json";
    static constexpr const char* kCopyName = "Orders_copy.json";

    /// Reads the book, or its copy when the book can't be read.
    static OrderBook Load();

    const std::vector<BookEntry>& Entries() const { return _entries; }
    BookEntry* Find(std::string_view orderNumber);
    /// An order that is already in the book keeps what it has.
    BookEntry& Add(BookEntry entry);
    /// Drops what `drop` holds for.
    template <class Predicate>
    bool DropIf(Predicate drop) {
        return std::erase_if(_entries, drop) > 0;
    }
    /// Writes the book and then its copy, each atomically. A failure is logged, and the memory keeps the truth.
    void Save() const;

    /// What is stored.
    struct Document {
        std::vector<BookEntry> orders;

        JSON_FIELDS(orders)
    };

private:
    std::vector<BookEntry> _entries;
};

}  // namespace Charge
