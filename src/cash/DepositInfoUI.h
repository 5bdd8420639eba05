#pragma once

#include "cash/Charge.h"
#include "cash/InstanceComponentBase.h"
#include "cash/PaymentPanel.h"

class ButtonBehaviour;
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

    /// Launches even while another order is being confirmed; only a launch of the same channel makes it wait.
    void OnCharge(std::string_view channel_key);

private:
    using Answer = NetWorkPayC::QueryOrderResponse;
    using Commit = void (DepositInfoUI::*)(const Charge::Order&, unsigned visit);
    using Judge = void (DepositInfoUI::*)(const Charge::Order&, unsigned visit, const Answer&);

    void _Awake() override;
    /// Looks whether a purchase can be booked; when none can, the first update tells the player.
    void OnEnable() override;
    /// While no purchase can be booked, looks again at each tap, and tells the player again when the tap was on a
    /// channel that can't be chosen. Says
    /// so while an order for this commodity waits for its final answer, unless it says that none can be made.
    void OnUpdate() override;
    void UpdateUI();
    /// Whether a purchase can be booked now.
    bool LookForSpace();
    /// The channels can be chosen only while a purchase can be booked.
    void SetBookable(bool bookable);
    void OnCloseBtn() { ClosePanel(false); }
    void OnContactUsBtn() { SendServiceEmail(); }

    // PayPal and Cash App differ only in their launch request.
    void OnPaypalCharge_PayC(const Charge::Launch& launch) { LaunchPaypalCharge_PayC(launch); }
    void OnPaypalCharge_BS(const Charge::Launch& launch) { OnCharge_BS(launch); }
    void LaunchPaypalCharge_PayC(const Charge::Launch& launch);
    void ConfirmCommitPaypalCharge_PayC(const Charge::Order& order, unsigned visit) {
        ConfirmCommit_PayC(order, visit, &DepositInfoUI::ConfirmResultPaypalCharge_PayC);
    }
    void ConfirmResultPaypalCharge_PayC(const Charge::Order& order, unsigned visit, const Answer& answer) {
        ConfirmResult_PayC(order, visit, answer);
    }

    void OnCashAppCharge_PayC(const Charge::Launch& launch) { LaunchCashAppCharge_PayC(launch); }
    void OnCashAppCharge_BS(const Charge::Launch& launch) { OnCharge_BS(launch); }
    void LaunchCashAppCharge_PayC(const Charge::Launch& launch);
    void ConfirmCommitCashAppCharge_PayC(const Charge::Order& order, unsigned visit) {
        ConfirmCommit_PayC(order, visit, &DepositInfoUI::ConfirmResultCashAppCharge_PayC);
    }
    void ConfirmResultCashAppCharge_PayC(const Charge::Order& order, unsigned visit, const Answer& answer) {
        ConfirmResult_PayC(order, visit, answer);
    }

    // What they share at the payment centre.
    template <class Request, class Reply>
    void LaunchCharge_PayC(const Charge::Launch& launch, const char* logPrefix, Commit commit);
    void TakeStep_PayC(const Charge::Launch& launch, const NetWorkPayC::LaunchData& reply, Commit commit,
                       unsigned visit);
    void ConfirmCommit_PayC(const Charge::Order& order, unsigned visit, Judge judge);
    /// Closes the screen only if it still shows what it showed at the launch.
    void ConfirmResult_PayC(const Charge::Order& order, unsigned visit, const Answer& answer);
    void CloseSince(unsigned visit);

    // And at the cash API.
    void OnCharge_BS(const Charge::Launch& launch);
    void OnChargeCreated_BS(const Charge::Launch& launch, const NetWork::Response& reply, unsigned visit);
    /// A launch's page opens only over the screen from which the player launched it.
    void OpenCheckout(const Charge::Launch& launch, WebViewParams checkout, unsigned visit);

    Handle<Text> text_amount;
    std::vector<Handle<ButtonBehaviour>> _channels;
    Handle<Node> _confirming;
    /// Says that the device is out of space, while the channels can't be chosen.
    Handle<Node> _noSpace;
    bool _tellOfNoSpace = false;
    NetWork::Commodity _commodity;
};
