#include "cash/WebViewCanvas.h"

#include "cash/FunctionDefine.h"
#include "cash/net/ChargeResponses.h"
#include "cash/net/Requests.h"
#include "cash/orders/OrderConfirmer.h"
#include "cash/util/DebugLog.h"
#include "engine/host/Host.h"
#include "engine/text/Unicode.h"
#include "engine/ui/InputField.h"
#include "engine/web/WebView.h"

using NetWorkPayC::QueryOrderResponse;

namespace {

constexpr const char* kWaitName = "WebViewCanvas";
constexpr float kPollSeconds = 1;
constexpr std::array URLKeywords = {"paypal", "3ds", "arcot", "reddot", "glocash"};

/// An order of the cash API has no number, only an id.
const std::string& OrderOf(const WebViewParams& params) {
    return params.order_no.empty() ? params.order_id : params.order_no;
}

}  // namespace

std::string WebViewCanvas::GetURLKeywords(std::string_view url) {
    const std::string lowered = Unicode::ToLower(url);
    std::vector<std::string> found;
    for (const char* keyword : URLKeywords) {
        if (Strings::Contains(lowered, keyword)) found.emplace_back(keyword);
    }
    return Strings::Join(found, ",");
}

void WebViewCanvas::OnStart() {
    FindToolbar();
    FindEditorPanel();
    intervalTime.emplace(kPollSeconds);
    Stow();
}

void WebViewCanvas::Show(const NetWork::Commodity& commodity, WebViewParams params, std::function<void()> onPaid) {
    if (!Charge::MayOpen(params.url)) return;
    // A view left by an unanswered query stands on an end address, which would confirm this order at once.
    ReleaseWebView(true);

    params.DeBase64JS();
    _checkout = std::make_shared<Checkout>(Checkout{commodity, std::move(params), BuyStatus::Open, std::move(onPaid)});
    Owner().SetActive(true);
    if_url_params->SetValue("");

    const bool inEditor = Host::Instance().Device().Platform == Platform::Editor;
    gob_Editor->SetActive(inEditor);
    gob_MobilePlatform->SetActive(!inEditor);
    inEditor ? ShowInEditor() : ShowOnDevice();
}

void WebViewCanvas::ConfirmUnseen(const NetWork::Commodity& commodity, WebViewParams params) {
    if (!Charge::MayOpen(params.url)) return;
    DebugLog::Log("The player left before the checkout opened");
    // Not the current checkout: one that the player opened meanwhile goes on undisturbed.
    SendConfirmation(std::make_shared<Checkout>(Checkout{commodity, std::move(params)}), PayStatus::ClosedByPlayer, "",
                     "");
}

void WebViewCanvas::OnUpdate() {
    if (!intervalTime->IsNextTime() || !webView) return;
    const std::string address = webView->Address();
    if (_checkout->webViewParams.CheckChargeEnd(address)) ConfirmCommit(PayStatus::ReachedEnd, address, "");
}

void WebViewCanvas::OnClose(bool destroyWebView) {
    ConfirmCommit(PayStatus::ClosedByPlayer, webView ? webView->Address() : "", "");
    if (OrderConfirmer* confirmer = OrderConfirmer::Instance()) confirmer->AskLater();
    ReleaseWebView(destroyWebView);
    Owner().SetActive(false);
}

void WebViewCanvas::ConfirmCommit(PayStatus pay_status, const std::string& end_url, const std::string& url_params) {
    if (!_checkout || CheckedURL()) return;
    SendConfirmation(_checkout, pay_status, end_url, url_params);
    if (webView) webView->Hide();
    Owner().SetActive(false);
}

void WebViewCanvas::SendConfirmation(const CheckoutPtr& checkout, PayStatus pay_status, const std::string& end_url,
                                     const std::string& url_params) {
    checkout->buyStatus = BuyStatus::Confirming;
    if (FunctionDefine::Instance()->isPayCenter) {
        ConfirmCommit_PayC(checkout, pay_status);
    } else {
        ConfirmCommit_BS(checkout, pay_status, end_url, url_params);
    }
}

void WebViewCanvas::ConfirmCommit_PayC(const CheckoutPtr& checkout, PayStatus pay_status) {
    Charge::QueryOrder(checkout->webViewParams.order_no, kWaitName, static_cast<int>(pay_status),
                       [self = Handle(this), checkout](const QueryOrderResponse& answer) {
                           self->ConfirmResult_PayC(checkout, answer);
                       });
}

// An answer that has failed is no final answer: the order stays booked and is asked about again.
void WebViewCanvas::ConfirmResult_PayC(const CheckoutPtr& checkout, const QueryOrderResponse& answer) {
    WebViewParams& params = checkout->webViewParams;
    params.channel.clear();
    checkout->buyStatus = BuyStatus::Judged;
    if (Charge::RaiseOutcome({params.order_no, checkout->commodity}, answer) && checkout->onPaid) checkout->onPaid();
    CloseIfCurrent(checkout);
}

void WebViewCanvas::ConfirmCommit_BS(const CheckoutPtr& checkout, PayStatus pay_status, const std::string& end_url,
                                     const std::string& url_params) {
    const auto request = std::make_shared<NetWork::ChargeWebviewCommitRequest>(
        OrderOf(checkout->webViewParams), end_url, url_params,
        [self = Handle(this), checkout, pay_status](const NetWork::Response& answer) {
            self->ConfirmResult_BS(checkout, pay_status, answer);
        });
    request->SetWaitName(kWaitName);
    request->Post();
}

void WebViewCanvas::ConfirmResult_BS(const CheckoutPtr& checkout, PayStatus pay_status,
                                     const NetWork::Response& answer) {
    const auto* order = answer.DataOf<NetWork::ChargeWebviewCommitResponse>();
    // A card is always charged at the payment centre, which therefore has the last word on it.
    if (!order && checkout->webViewParams.deposite_type == Charge::channel_key_credit_card) {
        return ConfirmCommit_PayC(checkout, pay_status);
    }
    checkout->buyStatus = BuyStatus::Answered;
    if (!order) return Fail(checkout, answer.code, answer.error);

    checkout->buyStatus = BuyStatus::Judged;
    if (order->status == static_cast<int>(NetWorkPayC::QueryOrderState::PaySuccess)) {
        // The cash API names its orders by id alone, and only now.
        const WebViewParams& params = checkout->webViewParams;
        if (OrderConfirmer* confirmer = OrderConfirmer::Instance()) {
            confirmer->Learn(params.order_id, OrderOf(params), params.deposite_type, checkout->commodity);
            confirmer->Credit(OrderOf(params));
        }
    } else {
        Charge::ShowFailed();
        FunctionDefine::Instance()->OnChargeFailed(checkout->commodity);
    }
    CloseIfCurrent(checkout);
}

void WebViewCanvas::Fail(const CheckoutPtr& checkout, int errorCode, const std::string& errorText) {
    Charge::ShowFailed();
    CloseIfCurrent(checkout);
    FunctionDefine::Instance()->OnChargeFailed(checkout->commodity, errorCode, errorText);
}

void WebViewCanvas::CloseIfCurrent(const CheckoutPtr& checkout) {
    if (checkout == _checkout) OnClose(true);
}
