#pragma once

#include "cash/Charge.h"
#include "cash/InstanceComponentBase.h"
#include "cash/PaymentPanel.h"
#include "cash/util/IntervalTime.h"

class InputField;
class Text;
class WebView;

namespace NetWork {
struct Response;
}

/// The web checkout: shows the provider's page, and confirms the order when that reaches its end or is closed.
/// In the editor the page goes to the system's browser, and a panel lets the developer confirm by hand.
class WebViewCanvas final : public InstanceComponentBase<WebViewCanvas, PaymentPanel> {
public:
    /// The well-known words in an address, joined by commas.
    static std::string GetURLKeywords(std::string_view url);
    static bool CheckChargeEnd(const std::vector<std::string>& sub_string, std::string_view target) {
        return WebViewParams::HoldsAny(target, sub_string);
    }

    /// `onPaid` closes the screen that launched the order, if that still shows it.
    void Show(const NetWork::Commodity& commodity, WebViewParams params, std::function<void()> onPaid = nullptr);
    /// For a launch answered after the player left the screen that launched it: no page over whatever is up now, but
    /// the order is confirmed as though its page had been closed at once, so that a payment made anyway still counts.
    void ConfirmUnseen(const NetWork::Commodity& commodity, WebViewParams params);
    /// Confirms the order unless that has been done, so that a payment made in the page still counts.
    void OnClose(bool destroyWebView);
    /// The confirmation has been sent.
    bool CheckedURL() const { return _checkout && _checkout->buyStatus != BuyStatus::Open; }

private:
    enum class BuyStatus { Open, Confirming, Answered, Judged };
    enum class PayStatus { ClosedByPlayer = 0, ReachedEnd = 1 };

    /// Shared with the handlers of its answers, so that they never take another checkout's commodity for their own.
    struct Checkout {
        NetWork::Commodity commodity;
        WebViewParams webViewParams;
        BuyStatus buyStatus = BuyStatus::Open;
        std::function<void()> onPaid;
    };
    using CheckoutPtr = std::shared_ptr<Checkout>;

    void OnStart() override;
    void OnUpdate() override;

    // The page (WebViewCanvasPage.cpp).
    void FindToolbar();
    void FindEditorPanel();
    void ShowInEditor();
    void ShowOnDevice();
    void AutoCreateWebView();
    void ReleaseWebView(bool destroy);
    void Describe(const std::string& event);
    void PageStarted(const std::string& address);
    void PageFinished(const std::string& address);
    bool ShouldClose();
    // These change nothing: only the order's status counts.
    static void PageErrorReceived(int /*code*/, const std::string& /*reason*/) {}
    static void PageProgressChanged(float /*progress*/) {}
    static void MessageReceived(const std::string& /*message*/) {}
    static void FileDownloadStarted(const std::string& /*address*/) {}
    static void FileDownloadFinished(const std::string& /*address*/) {}

    void OnGo();
    void OnBack();
    void OnCommit();
    void CopyFirstScript() const;

    // The confirmation.
    void ConfirmCommit(PayStatus pay_status, const std::string& end_url, const std::string& url_params);
    void SendConfirmation(const CheckoutPtr& checkout, PayStatus pay_status, const std::string& end_url,
                          const std::string& url_params);
    void ConfirmCommit_PayC(const CheckoutPtr& checkout, PayStatus pay_status);
    void ConfirmResult_PayC(const CheckoutPtr& checkout, const NetWorkPayC::QueryOrderResponse& answer);
    void ConfirmCommit_BS(const CheckoutPtr& checkout, PayStatus pay_status, const std::string& end_url,
                          const std::string& url_params);
    void ConfirmResult_BS(const CheckoutPtr& checkout, PayStatus pay_status, const NetWork::Response& answer);
    void Fail(const CheckoutPtr& checkout, int errorCode, const std::string& errorText);
    void CloseIfCurrent(const CheckoutPtr& checkout);

    Handle<Node> gob_MobilePlatform;
    Handle<Node> webViewTemp;
    Handle<WebView> webView;
    Handle<InputField> inputField;
    Handle<Text> _desc;

    Handle<Node> gob_Editor;
    Handle<InputField> if_order_id;
    Handle<InputField> if_end_url;
    Handle<InputField> if_url_params;
    Handle<InputField> if_js;

    std::optional<IntervalTime> intervalTime;
    CheckoutPtr _checkout;
};
