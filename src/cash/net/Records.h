#pragma once

#include "cash/JsonHelper.h"

// The small records that travel inside several requests and replies.
namespace NetWork {

/// One launch of a charge.
struct DepositChargeData {
    std::string name;
    std::string method;
    std::string merchant_id;
    std::string app_order_id;
    double amount = 0;
    std::string call_back_url;
    std::string currency;
    int charge_id = 0;
};

struct ChargeChannel {
    std::string name;
    std::string method;
    std::string merchant_id;

    JSON_FIELDS(name, method, merchant_id)
};

struct Balance {
    double money = 0;
    int chips = 0;
    double bonus = 0;

    JSON_FIELDS(money, chips, bonus)

    double Cash() const { return money + bonus; }
    int Diamond() const { return chips; }
};

struct AdjustData {
    double amount = 0;
    int is_push = 0;

    JSON_FIELDS(amount, is_push)
};

/// The end markers of a checkout: it is over once the page's address holds one of them.
struct Monitor {
    std::vector<std::string> sub_string;

    JSON_FIELDS(sub_string)
};

/// Something more that the server wants the payer to enter.
struct Field {
    std::string key;
    std::string type;
    std::string title;
    std::string placeholder;

    JSON_FIELDS(key, type, title, placeholder)
};

/// A script for the checkout pages whose address holds `sub_string`.
struct JavaScript {
    std::string sub_string;
    std::string script;

    JSON_FIELDS(sub_string, script)
};

struct KycInfo {
    std::string kyc_level;
    int status = 0;
    int need_kyc = 0;
    std::string token;
    int kyc_source = 0;
    bool is_artificial = false;

    JSON_FIELDS(kyc_level, status, need_kyc, token, kyc_source, is_artificial)
};

struct KYCOptionalInfoData {
    std::string token;
    std::string kyc_level;
    int status = 0;
    int need_kyc = 0;
    int reward_bonus = 0;
    int kyc_type = 0;
    int kyc_source = 0;
    bool is_artificial = false;
    int kyc_trigger_source = 0;
    int real_certification = 0;
    int need_certification = 0;

    JSON_FIELDS(token, kyc_level, status, need_kyc, reward_bonus, kyc_type, kyc_source, is_artificial,
                kyc_trigger_source, real_certification, need_certification)
};

/// The channel in an order id such as "cash_app_1234"; empty when the id names none.
inline std::string ChannelOfOrderId(const std::string& orderId) {
    const size_t last = orderId.rfind('_');
    return last == std::string::npos ? std::string() : orderId.substr(0, last);
}

}  // namespace NetWork
