#include "cash/WebViewParams.h"

#include <algorithm>

#include "cash/util/DebugLog.h"
#include "cash/util/HelperFuncs.h"
#include "engine/crypto/Crypto.h"
#include "engine/text/Format.h"

void WebViewParams::DeBase64JS() {
    for (const NetWork::JavaScript& encoded : std::exchange(javascripts, {})) {
        try {
            javascripts.push_back({encoded.sub_string, HelperFuncs::Base64StringToString(encoded.script)});
        } catch (const CryptoError& error) {
            DebugLog::LogError(Format("Cannot decode the page script for {0}: {1}", encoded.sub_string, error.what()));
        }
    }
}

const NetWork::JavaScript* WebViewParams::CheckEvaluateJavaScript(std::string_view address) const {
    for (const NetWork::JavaScript& script : javascripts) {
        if (Strings::Contains(address, script.sub_string)) return &script;
    }
    return nullptr;
}

std::string WebViewParams::JavaScriptsToString() const {
    std::string text;
    for (const auto& [marker, script] : javascripts) {
        text += Format(" <size=36><color=#ff0000ff>sub_string={0}</color></size>\nscript={1}\n", marker, script);
    }
    return text;
}

const std::string& WebViewParams::ChannelName() {
    if (channel.empty()) channel = NetWork::ChannelOfOrderId(order_id);
    return channel;
}

void WebViewParams::PrintSubStrings() const {
    std::string line = "sub_string:";
    for (const std::string& marker : sub_string) line += marker + " ";
    DebugLog::Log(line);
}

bool WebViewParams::HoldsAny(std::string_view address, const std::vector<std::string>& markers) {
    return !address.empty() &&
           std::ranges::any_of(markers, [&](const std::string& marker) { return Strings::Contains(address, marker); });
}
