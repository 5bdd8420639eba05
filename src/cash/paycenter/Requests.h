/*
 * Fixes the path, the retries and the extra parameters of each payment-centre call. A base
 * constructor runs before the derived body, so parameters added here join those that
 * PayCenterRequest has put in, and settings made here replace its defaults. The objects must be
 * made as shared pointers, because Post and Get share ownership with the manager.
 */
#pragma once

#include "cash/FunctionDefine.h"
#include "cash/paycenter/PayCenterRequest.h"

// One request for each api of the payment centre.
namespace NetWorkPayC {

/// Tried five times, a second apart.
struct PersistentRequest : PayCenterRequest {
    PersistentRequest(std::string path, delegate_OnResult onResult) : PayCenterRequest(std::move(path), onResult) {
        repeat = 5;
        repeatSpace = 1;
    }
};

struct LaunchPaypalRequest : PersistentRequest {
    // The constructor hands this same text to `api`, so PayCenterHttpManager::IsInFlight(kApi) can
    // be asked without a request at hand.
    static constexpr const char* kApi = "payments/paypal";

    explicit LaunchPaypalRequest(delegate_OnResult onResult) : PersistentRequest(kApi, onResult) {}
};

struct LaunchCashAppRequest : PersistentRequest {
    static constexpr const char* kApi = "payments/citcon_cashapp";

    explicit LaunchCashAppRequest(delegate_OnResult onResult) : PersistentRequest(kApi, onResult) {}
};

struct LaunchCreditCardRequest : PersistentRequest {
    static constexpr const char* kApi = "payments/credit_card";

    explicit LaunchCreditCardRequest(delegate_OnResult onResult) : PersistentRequest(kApi, onResult) {}
};

struct LaunchApplePayRequest : PersistentRequest {
    explicit LaunchApplePayRequest(delegate_OnResult onResult) : PersistentRequest("payments/apple_pay", onResult) {}
};

struct GetMerchantRequest : PersistentRequest {
    GetMerchantRequest(const std::string& group, delegate_OnResult onResult)
        : PersistentRequest("pay/merchant", onResult) {
        AddParam("group", group);
        AddParam("version", FunctionDefine::Instance()->buildCode);
    }
};

struct QueryOrderRequest : PersistentRequest {
    QueryOrderRequest(const std::string& order_no, delegate_OnResult onResult)
        : PersistentRequest("client/orders/query", onResult) {
        AddParam("order_no", order_no);
        // Runs after PersistentRequest has set 1, so 2 holds here; likewise 60 replaces
        // defTimeOut, which is 30.
        repeatSpace = 2;
        timeout = 60;
    }
};

}  // namespace NetWorkPayC
