#include "cash/FunctionDefine.h"

#include <cmath>
#include <regex>

#include "cash/Commodity.h"
#include "cash/orders/OrderBook.h"
#include "cash/util/DebugLog.h"
#include "cash/util/RandomCenter.h"
#include "cash/util/ServerTimeTool.h"
#include "engine/core/Bytes.h"
#include "engine/host/Host.h"
#include "engine/text/Format.h"
#include "framework/files/FileManager.h"

namespace {

constexpr std::array permissionStr = {"android.permission.READ_PHONE_STATE", "android.permission.ACCESS_NETWORK_STATE"};

constexpr const char* kUserIdKey = "Corvalith_UserId";
constexpr int kFirstUserId = 10000;
constexpr int kUserIdEnd = 50000;

/// The id that the newest order of the book was made under.
std::optional<int> IdOfTheBook() {
    // Without the file manager, as in the payment layer's own tests, there are no files to read.
    if (!InstanceSlot<FileManager>()) return std::nullopt;
    const Charge::OrderBook book = Charge::OrderBook::Load();
    const Charge::BookEntry* newest = nullptr;
    for (const Charge::BookEntry& entry : book.Entries()) {
        if (entry.user_id != 0 && (!newest || entry.created >= newest->created)) newest = &entry;
    }
    return newest ? std::optional(newest->user_id) : std::nullopt;
}

/// The id that unreadable preferences still hold, where the bytes around it survived.
std::optional<int> IdOfTheCopy(const std::string& path) {
    const std::optional<Bytes> text = ReadFile(path);
    if (!text) return std::nullopt;
    static const std::regex stored(R"id("Corvalith_UserId"\s*:\s*"([0-9]+)")id");
    std::smatch found;
    if (!std::regex_search(*text, found, stored)) return std::nullopt;
    const std::optional<int> id = Strings::Parse<int>(found[1].str());
    return id && *id != 0 ? id : std::nullopt;
}

/// Lost preferences must not cost the player the id that their orders and the support mail carry: unreadable, or never
/// written because the disk refused it while the book took a later write.
std::optional<int> RecoverUserId(const std::optional<std::string>& unreadable) {
    const std::string lost = unreadable ? *unreadable + " can't be read" : "the preferences hold none";
    if (const auto id = IdOfTheBook()) {
        DebugLog::LogWarning(Format("The player's id {0} was taken from the order book, since {1}", *id, lost));
        return id;
    }
    if (const auto id = unreadable ? IdOfTheCopy(*unreadable) : std::nullopt) {
        DebugLog::LogWarning(
            Format("The player's id {0} was taken from {1}, which can't be read as a whole", *id, *unreadable));
        return id;
    }
    return std::nullopt;
}

int LoadOrDrawUserId(Host& host) {
    const int stored = Strings::Parse<int>(host.Preference(kUserIdKey).value_or("")).value_or(0);
    if (stored != 0) return stored;

    const std::optional<std::string> unreadable = host.UnreadablePreferences();
    if (const auto recovered = RecoverUserId(unreadable)) {
        host.SetPreference(kUserIdKey, ToText(*recovered));
        return *recovered;
    }
    const int drawn = RandomCenter::Instance().GetIntRange(kFirstUserId, kUserIdEnd);
    host.SetPreference(kUserIdKey, ToText(drawn));
    if (unreadable) {
        DebugLog::LogWarning(Format("Nothing holds the player's id since {0} can't be read; a new one was drawn: {1}",
                                    *unreadable, drawn));
    }
    return drawn;
}

}  // namespace

void FunctionDefine::_Awake() {
    Host& host = Host::Instance();
    for (const char* permission : permissionStr) {
        if (!host.HasPermission(permission)) host.RequestPermission(permission);
    }
    ServerTimeTool::Set(std::floor((DateTime::UtcNow() - DateTime::UnixEpoch()).TotalSeconds()));
    userId = LoadOrDrawUserId(host);
}

void FunctionDefine::OnChargeSucc(const NetWork::Commodity& commodity) const {
    chargeSuccessCallBackParams1.Raise(commodity);
}

void FunctionDefine::OnChargeFailed(const NetWork::Commodity& commodity, int, const std::string&, bool) const {
    DebugLog::Log(Format("OnChargeFailed commondity id = {0}", commodity.id));
    chargeFailCallBackParams1.Raise(commodity);
}
