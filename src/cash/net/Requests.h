#pragma once

#include "cash/net/HttpRequest.h"
#include "cash/util/HelperFuncs.h"

// One request for each api of the cash API.
namespace NetWork {

struct ChargeChannelRequest : HttpRequest {
    explicit ChargeChannelRequest(delegate_OnResult onResult) : HttpRequest("charge/channel", onResult) {}
};

struct ChargeMallRequest : HttpRequest {
    explicit ChargeMallRequest(delegate_OnResult onResult) : HttpRequest("charge/mall", onResult) {}
};

struct ChargeCreateRequest : HttpRequest {
    ChargeCreateRequest(const std::string& method, const std::string& channel, int charge_id,
                        delegate_OnResult onResult)
        : HttpRequest("charge/create/" + method, onResult) {
        AddParam("name", channel);
        AddParam("charge_id", charge_id);
    }
};

struct ChargeWebviewCommitRequest : HttpRequest {
    ChargeWebviewCommitRequest(const std::string& order_id, const std::string& end_url, const std::string& url_params,
                               delegate_OnResult onResult)
        : HttpRequest("charge/webview/commit", onResult) {
        AddParam("order_id", order_id);
        if (!end_url.empty()) AddParam("end_url", end_url);
        if (!url_params.empty()) AddParam("url_params", url_params);
        repeat = 5;
        repeatSpace = 0;
        timeout = 150;
        CallOnceWhenError = true;
    }
};

struct ChargeCreateCreditRequest : HttpRequest {
    explicit ChargeCreateCreditRequest(delegate_OnResult onResult)
        : HttpRequest("charge/create/credit_card", onResult) {}
};

struct ChargeRecommendChannelRequest : HttpRequest {
    explicit ChargeRecommendChannelRequest(delegate_OnResult onResult)
        : HttpRequest("charge/recommend/channel", onResult) {}
};

struct ChargeFormCommitRequest : HttpRequest {
    explicit ChargeFormCommitRequest(delegate_OnResult onResult) : HttpRequest("charge/form/commit", onResult) {
        timeout = 150;
    }
};

struct ChargeChannelPayCRequest : HttpRequest {
    explicit ChargeChannelPayCRequest(delegate_OnResult onResult) : HttpRequest("payment/user/channel", onResult) {}
};

struct CraeteOrderPayCRequest : HttpRequest {
    CraeteOrderPayCRequest(const std::string& name, int charge_id, int use_channel_recommend,
                           delegate_OnResult onResult)
        : HttpRequest("payment/order", onResult) {
        AddParam("name", name);
        AddParam("charge_id", charge_id);
        AddParam("use_channel_recommend", use_channel_recommend);
        AddParam("session_id", HelperFuncs::CreateRandomIds(32));
    }
};

struct QueryOrderPayCRequest : HttpRequest {
    QueryOrderPayCRequest(const std::string& app_order_id, delegate_OnResult onResult)
        : HttpRequest("payment/query", onResult) {
        AddParam("app_order_id", app_order_id);
        repeat = 3;
        repeatSpace = 0;
        timeout = 60;
        CallOnceWhenError = true;
    }
};

/// A step of checking the payer's identity at some level.
struct KYCRequest : HttpRequest {
    KYCRequest(std::string path, const std::string& kycLevel, delegate_OnResult onResult)
        : HttpRequest(std::move(path), onResult) {
        AddParam("kyc_level", kycLevel);
    }
};

struct KYCTokenRequest : KYCRequest {
    KYCTokenRequest(const std::string& kycLevel, delegate_OnResult onResult)
        : KYCRequest("kyc/token", kycLevel, onResult) {}
};

struct KYCCompleteRequest : KYCRequest {
    KYCCompleteRequest(const std::string& kycLevel, int authType, delegate_OnResult onResult)
        : KYCRequest("kyc/submit", kycLevel, onResult) {
        AddParam("kyc_type", authType);
    }
};

struct KYCOptionalInfoRequest : KYCRequest {
    KYCOptionalInfoRequest(const std::string& kycLevel, delegate_OnResult onResult)
        : KYCRequest("kyc/info", kycLevel, onResult) {}
};

struct KYCOptionalGetRewardRequest : KYCRequest {
    KYCOptionalGetRewardRequest(const std::string& kycLevel, delegate_OnResult onResult)
        : KYCRequest("kyc/reward", kycLevel, onResult) {
        repeat = 3;
    }
};

struct KYCStatusRequest : KYCRequest {
    KYCStatusRequest(const std::string& kycLevel, delegate_OnResult onResult)
        : KYCRequest("kyc/status", kycLevel, onResult) {}
};

}  // namespace NetWork
