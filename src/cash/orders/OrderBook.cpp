#include "cash/orders/OrderBook.h"

#include <algorithm>
#include <filesystem>
#include <limits>

#include "engine/text/Format.h"
#include "framework/files/Disk.h"
#include "framework/files/FileManager.h"

namespace Charge {
namespace {

constexpr std::string_view kTwin = ".wtf";

std::string Stem(std::string_view name) { return std::string(name.substr(0, name.rfind('.'))); }

std::string TwinPath(std::string_view name) { return FileManager::PersistentDataPath() + "/" + Stem(name) + ".wtf"; }

/// A file that can't be read may still be sound under another key: it is kept for whoever settles its orders.
void SetAside(const char* name) {
    if (const auto kept = Disk::SetAside(TwinPath(name))) {
        Debug::LogWarning("An order book that cannot be read was kept as " + *kept);
    }
}

std::shared_ptr<OrderBook::Document> Read(const std::string& name) {
    return FileManager::Instance().GetJSONObject<OrderBook::Document>(name, false, true);
}

/// Sets the file aside when it is there and can't be read.
std::shared_ptr<OrderBook::Document> ReadOrSetAside(const char* name) {
    auto document = Read(name);
    if (!document && Disk::Exists(TwinPath(name))) SetAside(name);
    return document;
}

/// The names under which the file manager reads the books set aside so far, "Orders.unreadable2.json" for one.
std::vector<std::string> SetAsideNames() {
    std::vector<std::string> names;
    std::error_code ignored;
    for (const auto& file : std::filesystem::directory_iterator(FileManager::PersistentDataPath(), ignored)) {
        const std::string name = file.path().filename().string();
        for (const char* book : {OrderBook::kName, OrderBook::kCopyName}) {
            if (name.starts_with(Stem(book) + ".unreadable") && name.ends_with(kTwin))
                names.push_back(name.substr(0, name.size() - kTwin.size()) + ".json");
        }
    }
    return names;
}

bool IsSame(const BookEntry& one, const BookEntry& other) {
    return one.order_no.empty() ? other.order_no.empty() && one.app_order_id == other.app_order_id
                                : one.order_no == other.order_no;
}

}  // namespace

OrderBook OrderBook::Load() {
    RemoveTrials();
    OrderBook book;
    const auto main = ReadOrSetAside(kName);
    const auto copy = ReadOrSetAside(kCopyName);
    // A write of either may have failed, or a kill come between the two: the newer wins, and the book a tie.
    const auto newest = !main ? copy : !copy ? main : copy->sequence > main->sequence ? copy : main;
    if (newest) {
        book._entries = newest->orders;
        book._sequence = newest->sequence;
    } else {
        // Also when an earlier read of this launch set the books aside, and so left none for this one.
        book.TakeBackSetAside();
    }
    return book;
}

void OrderBook::TakeBackSetAside() {
    std::vector<std::shared_ptr<Document>> documents;
    for (const std::string& name : SetAsideNames()) {
        if (auto document = Read(name)) documents.push_back(std::move(document));
    }
    // The newest first, so that each order comes back as far as it had come.
    std::ranges::stable_sort(documents, std::ranges::greater(), &Document::sequence);
    const size_t before = _entries.size();
    for (const auto& document : documents) {
        _sequence = std::max(_sequence, document->sequence);
        for (const BookEntry& entry : document->orders) {
            if (std::ranges::none_of(_entries, [&](const BookEntry& known) { return IsSame(known, entry); }))
                _entries.push_back(entry);
        }
    }
    if (_entries.size() > before) {
        Debug::LogWarning(
            Format("{0} orders were taken back from the order books set aside before", _entries.size() - before));
    }
}

BookEntry* OrderBook::Find(std::string_view orderNumber) {
    if (orderNumber.empty()) return nullptr;
    const auto found = std::ranges::find(_entries, orderNumber, &BookEntry::order_no);
    return found == _entries.end() ? nullptr : &*found;
}

BookEntry* OrderBook::FindBooking(std::string_view appOrderId) {
    const auto found = std::ranges::find_if(_entries, [&](const BookEntry& entry) {
        return entry.order_no.empty() && !appOrderId.empty() && entry.app_order_id == appOrderId;
    });
    return found == _entries.end() ? nullptr : &*found;
}

BookEntry& OrderBook::Add(BookEntry entry) {
    const auto known = std::ranges::find_if(_entries, [&](const BookEntry& it) { return IsSame(it, entry); });
    if (known != _entries.end()) return *known;
    return _entries.emplace_back(std::move(entry));
}

int64_t OrderBook::NextSequence() const {
    // A damaged file may hold the largest number there is; it stays that, and a tie goes to the book.
    return _sequence < std::numeric_limits<int64_t>::max() ? _sequence + 1 : _sequence;
}

bool OrderBook::Save(Reserve reserve) {
    _sequence = NextSequence();
    const Document document{_entries, _sequence};
    const auto writeBoth = [&] {
        bool saved = true;
        for (const char* name : {kName, kCopyName}) {
            // At once again, since a failure may pass: while the book lacks this write, a kill during the copy's
            // would leave it nowhere, and it may hold a number that nothing else can tell.
            bool written = false;
            for (int attempt = 0; attempt < 2 && !written; ++attempt) {
                written = Debug::Guard([&] { FileManager::Instance().SaveJSONObject(name, document); });
            }
            saved = written && saved;
        }
        return saved;
    };
    bool saved = writeBoth();
    // A disk that filled since the last write: the book gives up the space that it kept for this.
    const std::string reservePath = ReservePath();
    if (!saved && reserve == Reserve::MayTake && Disk::Exists(reservePath) &&
        Debug::Guard([&] { Disk::Remove(reservePath); })) {
        Debug::LogWarning("The order book takes the space that it kept in reserve");
        saved = writeBoth();
    }
    if (saved) KeepReserve();
    return saved;
}

bool OrderBook::CouldSaveWith(const BookEntry& booking) const {
    Document document{_entries, NextSequence()};
    document.orders.push_back(booking);
    std::error_code missing;
    const uintmax_t book = std::filesystem::file_size(TwinPath(kName), missing);
    const auto [trial, bookGrowth, copyGrowth] = TrialPaths();
    bool could = true;
    try {
        // The peak is the booking's second write, which marks it as handed over to be sent: both files have grown by
        // the booking, and the book's new twin is written beside them, perhaps a cipher block longer for the mark. So
        // the new book, and as much again as each file has grown, each in a file of its own since the disk counts in
        // whole pages.
        constexpr uintmax_t kSentMark = 16;
        FileManager::Instance().SaveJSONObject(kTrialName, document);
        const uintmax_t written = std::filesystem::file_size(trial);
        const uintmax_t grown = written - std::min(written, missing ? 0 : book) + kSentMark;
        for (const std::string& growth : {bookGrowth, copyGrowth}) Disk::Write(growth, Bytes(grown, '\0'));
    } catch (const std::exception& error) {
        Debug::LogWarning(Format("A booking could not be written now: {0}", error.what()));
        could = false;
    }
    RemoveTrials();
    return could;
}

std::array<std::string, 3> OrderBook::TrialPaths() {
    const std::string growth = FileManager::PersistentDataPath() + "/" + kTrialGrowthName;
    return {TwinPath(kTrialName), growth, growth + "2"};
}

// Also what a kill in the middle of a probe left, and the temporary files of its writes.
void OrderBook::RemoveTrials() {
    std::error_code ignored;
    for (const std::string& path : TrialPaths()) {
        std::filesystem::remove(path, ignored);
        std::filesystem::remove(path + ".tmp", ignored);
    }
}

std::string OrderBook::ReservePath() { return FileManager::PersistentDataPath() + "/" + kReserveName; }

void OrderBook::KeepReserve() {
    std::error_code unknown;
    const uintmax_t book = std::filesystem::file_size(TwinPath(kName), unknown);
    const uintmax_t needed = (unknown ? 0 : book) + kReserveMargin;
    const uintmax_t kept = std::filesystem::file_size(ReservePath(), unknown);
    if (!unknown && kept >= needed) return;
    try {
        Disk::Write(ReservePath(), Bytes(needed, '\0'));
    } catch (const std::system_error& error) {
        Debug::LogWarning(Format("The order book could not keep space in reserve: {0}", error.what()));
    }
}

}  // namespace Charge
