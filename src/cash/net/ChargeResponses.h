#pragma once

#include "cash/Commodity.h"
#include "cash/net/Records.h"
#include "cash/net/Response.h"

// The cash API's replies about charges and orders.
namespace NetWork {

struct ChargeChannelResponse : Response {
    std::vector<ChargeChannel> data;

    JSON_REPLY_FIELDS(Response)
};

struct ChargeMallResponse : Response {
    using Commodity = NetWork::Commodity;

    struct Config {
        std::string diamond;

        JSON_FIELDS(diamond)
    };

    struct Data {
        std::vector<Commodity> list;
        Config config;
        std::vector<Commodity> season_card_list;

        JSON_FIELDS(list, config, season_card_list)
    };

    std::optional<Data> data;

    JSON_REPLY_FIELDS(Response)
};

/// The part of a reply by which the server holds back a payer whom it takes for a risk.
struct RiskControl {
    std::string step;
    std::optional<int> risk_charge_end_time;

    bool IsRiskStep() const { return step == "risk_control"; }
    bool IsInRisk() const;
};

struct ChargeCreateResponse : Response {
    struct Data : RiskControl {
        int charge_id = 0;
        std::string order_id;
        std::string url;
        Monitor monitor;

        JSON_FIELDS(step, charge_id, order_id, url, risk_charge_end_time, monitor)
    };

    std::optional<Data> data;

    JSON_REPLY_FIELDS(Response)
};

struct ChargeWebviewCommitResponse : Response {
    struct Data {
        std::string step;
        int charge_id = 0;
        int status = 0;
        std::string order_id;
        Balance balance;
        int64_t user_id = 0;
        int id = 0;
        std::string error;
        int error_handle = 0;
        std::optional<int> charge_activity_id;
        Balance charge_amount;
        std::string channel;
        std::string net_amount;
        AdjustData adjust;

        JSON_FIELDS(step, charge_id, status, order_id, balance, user_id, id, error, error_handle, charge_activity_id,
                    charge_amount, channel, net_amount, adjust)
    };

    std::optional<Data> data;

    JSON_REPLY_FIELDS(Response)
};

struct ChargeCreateCreditResponse : Response {
    struct Data {
        std::string step;
        int charge_id = 0;
        std::string order_id;
        std::string url;
        std::string js;
        Monitor monitor;
        std::vector<JavaScript> javascript;
        std::vector<Field> fields;
        std::string _channel;
        int64_t user_id = 0;
        std::optional<int> id;
        std::string error;
        std::optional<int> error_handle;
        std::optional<int> error_code;
        std::optional<int> charge_activity_id;
        std::string channel;

        JSON_FIELDS(step, charge_id, order_id, url, js, monitor, javascript, fields, _channel, user_id, id, error,
                    error_handle, error_code, charge_activity_id, channel)

        const std::string& ChannelName();
        bool WaitForm() const { return step == "wait_form" && !fields.empty(); }
        bool Failed() const { return error_code.has_value(); }
        int ErrorCode() const { return error_code.value(); }
        const std::string& Error() const { return error; }
        std::string ErrorEx() const;
    };

    std::optional<Data> data;

    JSON_REPLY_FIELDS(Response)
};

struct ChargeFormCommitResponse : ChargeCreateCreditResponse {};

struct ChargeRecommendChannelResponse : Response {
    struct Data {
        std::string channel;
        std::vector<Field> fields;

        JSON_FIELDS(channel, fields)
    };

    std::optional<Data> data;

    JSON_REPLY_FIELDS(Response)
};

struct ChargeChannelPayCResponse : Response {
    struct Data {
        std::vector<std::string> white_list;
        std::vector<std::pair<std::string, std::vector<std::string>>> channel_list;

        JSON_FIELDS(white_list, channel_list)
    };

    std::optional<Data> data;

    JSON_REPLY_FIELDS(Response)

    std::vector<ChargeChannel> ToChargeChannels() const;
};

struct CraeteOrderPayCResponse : Response {
    struct Data : RiskControl {
        std::string app_order_id;
        double amount = 0;
        std::string call_back_url;
        std::string currency;
        int charge_id = 0;
        bool except_risk_control = false;
        std::string app_data;
        std::vector<std::string> white_list;
        std::optional<KycInfo> kyc_info;
        JsonObject extra_params;

        JSON_FIELDS(app_order_id, amount, call_back_url, currency, charge_id, step, risk_charge_end_time,
                    except_risk_control, app_data, white_list, kyc_info, extra_params)

        bool IsInRisk() const { return RiskControl::IsInRisk() && !except_risk_control; }
        bool IsRiskUser() const { return step == "risk_user"; }
        /// Adds the device's details to `extra_params` and gives them all; empty when one is there already.
        std::string GetExtraParamJson();
    };

    std::optional<Data> data;

    JSON_REPLY_FIELDS(Response)
};

struct QueryOrderPayCResponse : Response {
    struct Data {
        int id = 0;
        std::string order_no;
        std::string app_order_id;
        int charge_id = 0;
        double amount = 0;
        int status = 0;
        std::string source_name;
        Balance balance;
        double net_amount = 0;
        std::optional<Commodity> recommend_charge;
        int error_code = 0;
        std::string error_msg;
        std::string tips_msg;
        std::optional<KYCOptionalInfoData> kyc_info_optional;
        AdjustData adjust;

        JSON_FIELDS(id, order_no, app_order_id, charge_id, amount, status, source_name, balance, net_amount,
                    recommend_charge, error_code, error_msg, tips_msg, kyc_info_optional, adjust)

        const std::string& ChannelName() const { return source_name; }
        const std::string& ErrorMsg() const { return error_msg; }
        const std::string& TipsMsg() const { return tips_msg.empty() ? error_msg : tips_msg; }
    };

    std::optional<Data> data;

    JSON_REPLY_FIELDS(Response)
};

}  // namespace NetWork
