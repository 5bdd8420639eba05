#include "cash/orders/OrderBook.h"

#include <algorithm>

#include "framework/files/Disk.h"
#include "framework/files/FileManager.h"

namespace Charge {
namespace {

std::string TwinPath(std::string_view name) {
    return FileManager::PersistentDataPath() + "/" + std::string(name.substr(0, name.rfind('.'))) + ".wtf";
}

/// A file that can't be read may still be sound under another key: it is kept for whoever settles its orders.
void SetAside(const char* name) {
    if (const auto kept = Disk::SetAside(TwinPath(name))) {
        Debug::LogWarning("An order book that cannot be read was kept as " + *kept);
    }
}

template <class Document>
std::shared_ptr<Document> Read(const char* name) {
    return FileManager::Instance().GetJSONObject<Document>(name, false, true);
}

}  // namespace

OrderBook OrderBook::Load() {
    OrderBook book;
    auto document = Read<Document>(kName);
    if (!document && Disk::Exists(TwinPath(kName))) SetAside(kName);
    if (!document) {
        document = Read<Document>(kCopyName);
        if (!document && Disk::Exists(TwinPath(kCopyName))) SetAside(kCopyName);
    }
    if (document) book._entries = std::move(document->orders);
    return book;
}

BookEntry* OrderBook::Find(std::string_view orderNumber) {
    const auto found = std::ranges::find(_entries, orderNumber, &BookEntry::order_no);
    return found == _entries.end() ? nullptr : &*found;
}

BookEntry& OrderBook::Add(BookEntry entry) {
    if (BookEntry* known = Find(entry.order_no)) return *known;
    return _entries.emplace_back(std::move(entry));
}

void OrderBook::Save() const {
    const Document document{_entries};
    for (const char* name : {kName, kCopyName}) {
        Debug::Guard([&] { FileManager::Instance().SaveJSONObject(name, document); });
    }
}

}  // namespace Charge
