#include "cash/DepositInfoUI.h"

#include "cash/CreditCardUI.h"
#include "cash/SupportMail.h"
#include "cash/WebViewCanvas.h"
#include "cash/net/ChargeResponses.h"
#include "cash/net/Requests.h"
#include "cash/paycenter/Requests.h"
#include "cash/util/DebugLog.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"

using namespace NetWorkPayC;

namespace {

constexpr const char* kWaitName = "DepositInfoUI";
constexpr const char* kCallbackUrl = "http://";

constexpr std::pair<const char*, const char*> kChannelButtons[] = {
    {"Channels/OnPaypal", Charge::channel_key_paypal},
    {"Channels/OnCredit", Charge::channel_key_credit_card},
    {"Channels/OnCashApp", Charge::channel_key_cash_app},
};

}  // namespace

void DepositInfoUI::SendServiceEmail() { OpenSupportMail(); }

void DepositInfoUI::_Awake() {
    const Node& info = ChildAt(Owner(), "No_Main/Info");
    _text_amount = ChildAt<Text>(info, "Amount/Value");
    for (const auto& [path, key] : kChannelButtons) {
        Bind(info, path, [this, key = key] { OnCharge(key); }).Owner().Name = key;
    }
    Bind(Owner(), "No_Main/OnClose", [this] { OnCloseBtn(); });
    Bind(Owner(), "No_Main/Contact/Button", [this] { OnContactUsBtn(); });
    Stow();
}

void DepositInfoUI::OnEnable() {
    PaymentPanel::OnEnable();
    UpdateUI();
}

void DepositInfoUI::Show(const NetWork::Commodity& commodity) {
    _commodity = commodity;
    Owner().SetActive(true);
    UpdateUI();
}

void DepositInfoUI::UpdateUI() { _text_amount->Value = "$" + HelperFuncs::AutoDoubleCash(_commodity.amount); }

void DepositInfoUI::OnCharge(std::string_view channel_key) {
    if (Charge::IsInFlight()) return;

    if (channel_key == Charge::channel_key_credit_card) {
        CreditCardUI::Instance()->Show(_commodity);
        return ClosePanel(false);
    }
    const bool byPaypal = channel_key == Charge::channel_key_paypal;
    if (!byPaypal && channel_key != Charge::channel_key_cash_app) return;

    const Charge::Launch launch(_commodity, std::string(channel_key), kCallbackUrl);
    if (!FunctionDefine::Instance()->isPayCenter) {
        OnCharge_BS(launch);
    } else if (byPaypal) {
        LaunchPaypalCharge_PayC(launch);
    } else {
        LaunchCashAppCharge_PayC(launch);
    }
}

template <class Request, class Reply>
void DepositInfoUI::LaunchCharge_PayC(const Charge::Launch& launch, const char* logPrefix) {
    const auto request = std::make_shared<Request>([self = Handle(this), launch, logPrefix](const std::string& text) {
        const auto reply = PayCenterResponse::ToObjectOrFailure<Reply>(text);
        if (reply.IsFailed()) {
            Charge::ShowFailed();
            return Charge::LogRefused(logPrefix, reply);
        }
        Charge::LogAccepted(logPrefix, *reply.data);
        self->TakeStep_PayC(launch, *reply.data);
    });
    request->SetWaitName(kWaitName);
    launch.AddParamsTo(*request);
    request->Post();
}

void DepositInfoUI::LaunchPaypalCharge_PayC(const Charge::Launch& launch) {
    LaunchCharge_PayC<LaunchPaypalRequest, LaunchPaypalResponse>(launch, "LaunchPaypalCharge_PayC");
}

void DepositInfoUI::LaunchCashAppCharge_PayC(const Charge::Launch& launch) {
    LaunchCharge_PayC<LaunchCashAppRequest, LaunchCashAppResponse>(launch, "LaunchCashAppCharge_PayC");
}

void DepositInfoUI::TakeStep_PayC(const Charge::Launch& launch, const LaunchData& reply) {
    if (reply.step == Step::kWebView) {
        WebViewCanvas::Instance()->Show(launch.Commodity, launch.CheckoutFor(reply));
    } else if (reply.step == Step::kComplete) {
        ConfirmCommit_PayC(reply.order_no, launch.Commodity);
    } else {
        DebugLog::LogError(Format("Unexpected step \"{0}\" for {1}", reply.step, launch.Data.name));
    }
}

void DepositInfoUI::ConfirmCommit_PayC(const std::string& order_no, const NetWork::Commodity& commodity) {
    Charge::QueryOrder(order_no, kWaitName, std::nullopt,
                       [self = Handle(this), order_no, commodity](const QueryOrderResponse& answer) {
                           if (Charge::RaiseOutcome(order_no, answer, commodity)) self->ClosePanel(false);
                       });
}

void DepositInfoUI::OnCharge_BS(const Charge::Launch& launch) {
    const auto request = std::make_shared<NetWork::ChargeCreateRequest>(
        launch.Data.method, launch.Data.name, launch.Commodity.id,
        [self = Handle(this), launch](const NetWork::Response& reply) { self->OnChargeCreated_BS(launch, reply); });
    request->SetWaitName(kWaitName);
    request->Post();
}

void DepositInfoUI::OnChargeCreated_BS(const Charge::Launch& launch, const NetWork::Response& reply) {
    const auto* charge = reply.DataOf<NetWork::ChargeCreateResponse>();
    if (!charge || charge->IsInRisk()) return Charge::ShowFailed();

    WebViewParams checkout{
        .deposite_type = launch.Data.name,
        .charge_id = charge->charge_id,
        .order_id = charge->order_id,
        .url = charge->url,
        .sub_string = charge->monitor.sub_string,
    };
    WebViewCanvas::Instance()->Show(launch.Commodity, std::move(checkout));
}
