#pragma once

#include "cash/Charge.h"
#include "cash/InstanceComponentBase.h"
#include "cash/PaymentPanel.h"
#include "cash/fields/NoticeInputField.h"
#include "engine/tween/Tween.h"

class ButtonBehaviour;
class ScrollView;

/// The card form. Card data stays in its fields, goes to the payment centre alone, and is gone when it closes.
class CreditCardUI final : public InstanceComponentBase<CreditCardUI, PaymentPanel> {
public:
    void Show(const NetWork::Commodity& commodity);
    void OnRefreshUI();
    /// Back to the deposit screen, unless the form was told otherwise.
    void ClosePanel();
    /// For good: the deposit screen does not come back.
    void CloseUI();

    /// Does nothing while another card launch is in flight.
    void OnConfirm() { OnConfirm_PayC(); }
    void ShowFloatCVC();
    void HideFloatCVC();

    RectTransform& content() const;

private:
    enum Field { if_cardnumber, if_carddate, if_cardcvc, if_firstname, if_lastname, if_email };

    void _Awake() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnCloseBtn() { ClosePanel(); }
    void OnResumed();

    void EmptyFields();
    bool CheckFields();
    void SetHintActive(bool active);
    Tween ScaleHint(float height, float seconds, Ease ease);
    Tween ShrinkHint();

    void OnConfirm_PayC();
    void LaunchCharge_PayC(const Charge::Launch& launch);
    void AddCardTo(NetWorkPayC::PayCenterRequest& request) const;
    void OnLaunchReply(const Charge::Launch& launch, const NetWorkPayC::PayCenterRequest& request,
                       const std::string& text, unsigned visit);
    /// A page opens only over the form from which the player launched it.
    void OnSelectChargeStep_PayC(const Charge::Launch& launch, const NetWorkPayC::LaunchCreditCardResponse::Data& reply,
                                 unsigned visit);
    void ConfirmCommit_PayC(const Charge::Order& order, unsigned visit);
    /// Closes the form only if it has stayed open since the launch.
    void ConfirmResult_PayC(const Charge::Order& order, unsigned visit, const NetWorkPayC::QueryOrderResponse& answer);
    void CloseSince(unsigned visit);

    /// Indexed by `Field`.
    std::vector<std::unique_ptr<NoticeInputField>> _fields;
    Handle<ScrollView> scrollRect;
    Handle<ButtonBehaviour> btn_confirm;
    Handle<Node> gob_ClickCVC;
    Handle<Node> tf_floatCVC;
    /// As on the deposit screen.
    Handle<Node> _confirming;

    NetWork::Commodity _commodity;
    /// The screen to which closing returns, if any.
    std::string backShowUI;
    /// Those whose page has gone to the device's browser, until the return: several, when the player confirms again or
    /// reopens the form before it.
    std::vector<std::pair<Charge::Order, unsigned>> _browserOrders;
};
