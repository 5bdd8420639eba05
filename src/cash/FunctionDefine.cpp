#include "cash/FunctionDefine.h"

#include <cmath>

#include "cash/Commodity.h"
#include "cash/util/DebugLog.h"
#include "cash/util/RandomCenter.h"
#include "cash/util/ServerTimeTool.h"
#include "engine/host/Host.h"
#include "engine/text/Format.h"

namespace {

constexpr std::array permissionStr = {"android.permission.READ_PHONE_STATE", "android.permission.ACCESS_NETWORK_STATE"};

constexpr const char* kUserIdKey = "Corvalith_UserId";
constexpr int kFirstUserId = 10000;
constexpr int kUserIdEnd = 50000;

int LoadOrDrawUserId(Host& host) {
    const int stored = Strings::Parse<int>(host.Preference(kUserIdKey).value_or("")).value_or(0);
    if (stored != 0) return stored;

    const int drawn = RandomCenter::Instance().GetIntRange(kFirstUserId, kUserIdEnd);
    host.SetPreference(kUserIdKey, ToText(drawn));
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
