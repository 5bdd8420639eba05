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

    /// Does nothing while another charge is in flight.
    void OnConfirm() { OnConfirm_PayC(); }
    void ShowFloatCVC();
    void HideFloatCVC();

    RectTransform& content() const;

private:
    enum Field { Number, Date, Cvc, FirstName, LastName, Email };

    /// An order whose page has gone to the device's browser.
    struct BrowserOrder {
        std::string Number;
        NetWork::Commodity Commodity;
    };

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
    void OnLaunchReply(const Charge::Launch& launch, const std::string& text);
    void OnSelectChargeStep_PayC(const Charge::Launch& launch,
                                 const NetWorkPayC::LaunchCreditCardResponse::Data& reply);
    void ConfirmCommit_PayC(const std::string& order_no, const NetWork::Commodity& commodity);

    /// Indexed by `Field`.
    std::vector<std::unique_ptr<NoticeInputField>> _fields;
    Handle<ScrollView> _scrollRect;
    Handle<ButtonBehaviour> _btn_confirm;
    Handle<Node> _gob_ClickCVC;
    Handle<Node> _tf_floatCVC;

    NetWork::Commodity _commodity;
    /// The screen to which closing returns, if any.
    std::string _backShowUI;
    /// Several, when the player confirms again before the browser has come up.
    std::vector<BrowserOrder> _browserOrders;
};
