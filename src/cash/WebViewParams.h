#pragma once

#include "cash/net/Records.h"

/// All that one web checkout needs to know.
struct WebViewParams {
    /// The channel's key.
    std::string deposite_type;
    int charge_id = 0;
    /// The game's own id of the order, or the cash API's.
    std::string order_id;
    /// The payment centre's number of the order.
    std::string order_no;
    std::string channel;
    std::string url;
    std::string currency;
    /// The end markers.
    std::vector<std::string> sub_string;
    std::vector<NetWork::JavaScript> javascripts;

    /// Decodes the scripts in place. One that is not Base64 is logged and left out.
    void DeBase64JS();
    bool CheckChargeEnd(std::string_view address) const { return HoldsAny(address, sub_string); }
    /// The first script for that address, if any.
    const NetWork::JavaScript* CheckEvaluateJavaScript(std::string_view address) const;
    std::string JavaScriptsToString() const;

    std::string Currency() const { return currency.empty() ? "USD" : currency; }
    const std::string& ChannelName();
    void PrintSubStrings() const;

    /// An empty address holds no marker, not even an empty one.
    static bool HoldsAny(std::string_view address, const std::vector<std::string>& markers);
};
