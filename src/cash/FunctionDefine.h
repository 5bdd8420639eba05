#pragma once

#include "cash/CallbackDef.h"
#include "cash/InstanceComponentBase.h"
#include "engine/core/Event.h"

/// The payment layer's settings, and the two events by which the outcome of a charge leaves it.
class FunctionDefine final : public InstanceComponentBase<FunctionDefine> {
public:
    /// The base address of both the payment centre and the cash API.
    std::string payCenterUrl;
    std::string payCenterAppKey;
    std::string payCenterAppSecret;
    bool isOpenMessageEncrypt = false;
    std::string messageEncryptKey;
    std::string authKey;
    std::string buildCode;
    /// Where PayPal and Cash App are charged: at the payment centre, or else at the cash API.
    bool isPayCenter = false;
    std::string serverEmail;
    std::string cardCallbackUrl;

    Event<const NetWork::Commodity&> chargeSuccessCallBackParams1;
    Event<const NetWork::Commodity&> chargeFailCallBackParams1;

    int userId = 0;

    void OnChargeSucc(const NetWork::Commodity& commodity) const;
    void OnChargeFailed(const NetWork::Commodity& commodity, int errorCode = -1, const std::string& errorText = "",
                        bool isCallBack = false) const;

private:
    void _Awake() override;
};
