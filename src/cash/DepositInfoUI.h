#pragma once

#include "cash/Charge.h"
#include "cash/InstanceComponentBase.h"
#include "cash/PaymentPanel.h"

class Text;

namespace NetWork {
struct Response;
}

/// The deposit screen: shows a commodity's price and charges it through the channel that the player picks.
class DepositInfoUI final : public InstanceComponentBase<DepositInfoUI, PaymentPanel> {
public:
    static void SendServiceEmail();

    void Show(const NetWork::Commodity& commodity);
    void OnRefreshUI() { UpdateUI(); }
    /// Raises no event, and cancels nothing that is in flight.
    void ClosePanel(bool /*isRealClose*/) { Owner().SetActive(false); }
    void CloseUI() { ClosePanel(false); }

    /// Does nothing while another charge is in flight.
    void OnCharge(std::string_view channel_key);

private:
    void _Awake() override;
    void OnEnable() override;
    void UpdateUI();
    void OnCloseBtn() { ClosePanel(false); }
    void OnContactUsBtn() { SendServiceEmail(); }

    // PayPal and Cash App, at the payment centre.
    void LaunchPaypalCharge_PayC(const Charge::Launch& launch);
    void LaunchCashAppCharge_PayC(const Charge::Launch& launch);
    template <class Request, class Reply>
    void LaunchCharge_PayC(const Charge::Launch& launch, const char* logPrefix);
    void TakeStep_PayC(const Charge::Launch& launch, const NetWorkPayC::LaunchData& reply);
    void ConfirmCommit_PayC(const std::string& order_no, const NetWork::Commodity& commodity);

    // The same two at the cash API.
    void OnCharge_BS(const Charge::Launch& launch);
    void OnChargeCreated_BS(const Charge::Launch& launch, const NetWork::Response& reply);

    Handle<Text> _text_amount;
    NetWork::Commodity _commodity;
};
