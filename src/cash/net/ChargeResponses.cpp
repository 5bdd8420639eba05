#include "cash/net/ChargeResponses.h"

#include "cash/util/ServerTimeTool.h"
#include "engine/core/Version.h"
#include "engine/host/Host.h"
#include "engine/text/Unicode.h"

namespace NetWork {

bool RiskControl::IsInRisk() const {
    return IsRiskStep() && risk_charge_end_time > ServerTimeTool::ServerTimeSpanSecondsInt32();
}

const std::string& ChargeCreateCreditResponse::Data::ChannelName() {
    if (_channel.empty()) _channel = ChannelOfOrderId(order_id);
    return _channel;
}

std::string ChargeCreateCreditResponse::Data::ErrorEx() const {
    constexpr int kBadRequest = 400;
    if (!Failed()) return "";
    return error_code == kBadRequest ? "Fail" : error;
}

std::vector<ChargeChannel> ChargeChannelPayCResponse::ToChargeChannels() const {
    std::vector<ChargeChannel> channels;
    if (!data) return channels;
    for (const auto& [name, methods] : data->channel_list) channels.push_back({.name = name});
    return channels;
}

std::string CraeteOrderPayCResponse::Data::GetExtraParamJson() {
    const DeviceInfo& device = Host::Instance().Device();
    JsonObject details;
    details.Set("user_agent", device.OperatingSystem)
        .Set("platform", "Android")
        .Set("app_vesion", kAppVersion)
        .Set("device_model", device.Model)
        .Set("mobile_uid", 0)
        .Set("language", Unicode::EnglishLanguageName(device.Language))
        .Set("client_ips", 0);
    for (const auto& [key, value] : details.Members) {
        if (extra_params.Find(key)) return "";
        extra_params.Set(key, value);
    }
    return JsonHelper::ToJson(extra_params);
}

}  // namespace NetWork
