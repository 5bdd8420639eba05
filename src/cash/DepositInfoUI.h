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
    using Answer = NetWorkPayC::QueryOrderResponse;
    using Commit = void (DepositInfoUI::*)(const Charge::Order&);
    using Judge = void (DepositInfoUI::*)(const Charge::Order&, const Answer&);

    void _Awake() override;
    void OnEnable() override;
    void UpdateUI();
    void OnCloseBtn() { ClosePanel(false); }
    void OnContactUsBtn() { SendServiceEmail(); }

    // PayPal and Cash App differ only in their launch request.
    void OnPaypalCharge_PayC(const Charge::Launch& launch) { LaunchPaypalCharge_PayC(launch); }
    void OnPaypalCharge_BS(const Charge::Launch& launch) { OnCharge_BS(launch); }
    void LaunchPaypalCharge_PayC(const Charge::Launch& launch);
    void ConfirmCommitPaypalCharge_PayC(const Charge::Order& order) {
        ConfirmCommit_PayC(order, &DepositInfoUI::ConfirmResultPaypalCharge_PayC);
    }
    void ConfirmResultPaypalCharge_PayC(const Charge::Order& order, const Answer& answer) {
        ConfirmResult_PayC(order, answer);
    }

    void OnCashAppCharge_PayC(const Charge::Launch& launch) { LaunchCashAppCharge_PayC(launch); }
    void OnCashAppCharge_BS(const Charge::Launch& launch) { OnCharge_BS(launch); }
    void LaunchCashAppCharge_PayC(const Charge::Launch& launch);
    void ConfirmCommitCashAppCharge_PayC(const Charge::Order& order) {
        ConfirmCommit_PayC(order, &DepositInfoUI::ConfirmResultCashAppCharge_PayC);
    }
    void ConfirmResultCashAppCharge_PayC(const Charge::Order& order, const Answer& answer) {
        ConfirmResult_PayC(order, answer);
    }

    // What they share at the payment centre.
    template <class Request, class Reply>
    void LaunchCharge_PayC(const Charge::Launch& launch, const char* logPrefix, Commit commit);
    void TakeStep_PayC(const Charge::Launch& launch, const NetWorkPayC::LaunchData& reply, Commit commit,
                       unsigned visit);
    void ConfirmCommit_PayC(const Charge::Order& order, Judge judge);
    void ConfirmResult_PayC(const Charge::Order& order, const Answer& answer);

    // And at the cash API.
    void OnCharge_BS(const Charge::Launch& launch);
    void OnChargeCreated_BS(const Charge::Launch& launch, const NetWork::Response& reply, unsigned visit);
    /// A launch's page opens only over the screen from which the player launched it.
    void OpenCheckout(const Charge::Launch& launch, WebViewParams checkout, unsigned visit) const;

    Handle<Text> text_amount;
    NetWork::Commodity _commodity;
};
