#include "cash/WebViewCanvas.h"
#include "cash/util/DebugLog.h"
#include "engine/host/Host.h"
#include "engine/text/Format.h"
#include "engine/ui/InputField.h"
#include "engine/web/WebView.h"

namespace {

/// Logs how a script ended, and says whether it ran.
bool LogScript(std::string_view what, const WebScriptResult& result) {
    if (result.ResultCode == "0") {
        DebugLog::Log(Format("WebViewCanvas {0} success", what));
        return true;
    }
    DebugLog::LogError(
        Format("WebViewCanvas {0} failed: identifier={1} data={2}", what, result.Identifier, result.Data));
    return false;
}

/// The server's script declares a function `all`, which is to run once the page has had a second to settle.
void Inject(const Handle<WebView>& view, const std::string& script) {
    const auto onScheduled = [view](const WebScriptResult& result) {
        if (LogScript("setTimeout", result)) return;
        view->EvaluateJavaScript("all();", [](const WebScriptResult& direct) { LogScript("all()", direct); });
    };
    view->AddJavaScript(script, [view, onScheduled](const WebScriptResult& result) {
        if (LogScript("AddJavaScript", result)) view->EvaluateJavaScript("setTimeout(all,1000);", onScheduled);
    });
}

}  // namespace

void WebViewCanvas::FindToolbar() {
    _gob_MobilePlatform = ChildAt(Owner(), "MobilePlatform");
    _webViewTemp = ChildAt(*_gob_MobilePlatform, "WebView");

    const Node& toolbar = ChildAt(*_gob_MobilePlatform, "Toolbar");
    _inputField = ChildAt<InputField>(toolbar, "InputField");
    _desc = ChildAt<Text>(toolbar, "DescScrollView/Viewport/Content");
    Bind(toolbar, "Go", [this] { OnGo(); });
    Bind(toolbar, "Back", [this] { OnBack(); });
    Bind(toolbar, "Close", [this] { OnClose(true); });

    const bool inEditor = Host::Instance().Device().Platform == Platform::Editor;
    for (const char* tool : {"InputField", "Go", "Back", "DescScrollView"}) ChildAt(toolbar, tool).SetActive(inEditor);
    Bind(Owner(), "Copy", [this] { CopyFirstScript(); }).Owner().SetActive(inEditor);
}

void WebViewCanvas::FindEditorPanel() {
    _gob_Editor = ChildAt(Owner(), "Editor");
    _if_order_id = ChildAt<InputField>(*_gob_Editor, "order_id");
    _if_end_url = ChildAt<InputField>(*_gob_Editor, "end_url");
    _if_url_params = ChildAt<InputField>(*_gob_Editor, "url_params");
    _if_js = ChildAt<InputField>(*_gob_Editor, "js");
    Bind(*_gob_Editor, "Commit", [this] { OnCommit(); });
    Bind(*_gob_Editor, "Close", [this] { OnClose(true); });
}

void WebViewCanvas::ShowInEditor() {
    const WebViewParams& params = _checkout->webViewParams;
    Host::Instance().OpenUrl(params.url);
    _if_order_id->SetValue(params.order_id);
    _if_end_url->SetValue("");
    _if_js->SetValue(params.JavaScriptsToString());
}

void WebViewCanvas::ShowOnDevice() {
    DebugLog::Log("WebViewCanvas Show");
    AutoCreateWebView();
    _webView->Load(_checkout->webViewParams.url);
}

void WebViewCanvas::AutoCreateWebView() {
    Node& copy = _webViewTemp->Parent()->AddCopy(*_webViewTemp);
    copy.SetActive(true);
    _webView = copy.Require<WebView>();
    DebugLog::Log("AutoCreateWebView success");

    // Errors, progress, messages and downloads change nothing here: only the order's status counts.
    _webView->OnPageStarted.Subscribe(*this, [this](const std::string& address) { PageStarted(address); });
    _webView->OnPageFinished.Subscribe(*this, [this](int, const std::string& address) { PageFinished(address); });
    _webView->OnShouldClose = [this] { return ShouldClose(); };
    _webView->ShowSpinnerWhileLoading = true;
    _webView->SetBackgroundColor(kWhite);
}

void WebViewCanvas::ReleaseWebView(bool destroy) {
    WebView* view = std::exchange(_webView, nullptr);
    if (!view) return;
    view->Stop();
    view->CleanCache();
    if (destroy) view->Owner().Destroy();
}

void WebViewCanvas::Describe(const std::string& event) {
    _desc->Value = event;
    DebugLog::Log(event);
}

void WebViewCanvas::PageStarted(const std::string& address) { Describe("WebViewCanvas PageStarted: " + address); }

void WebViewCanvas::PageFinished(const std::string& address) {
    Describe("WebViewCanvas PageFinished: " + address);
    if (const auto* match = _checkout->webViewParams.CheckEvaluateJavaScript(address)) Inject(_webView, match->script);
}

bool WebViewCanvas::ShouldClose() {
    OnClose(false);
    return true;
}

void WebViewCanvas::OnGo() {
    if (_webView) _webView->Load(_inputField->Value());
}

void WebViewCanvas::OnBack() {
    if (_webView) _webView->GoBack();
}

void WebViewCanvas::OnCommit() {
    ConfirmCommit(PayStatus::ReachedEnd, _if_end_url->Value(), _if_url_params->Value());
    OnClose(true);
}

void WebViewCanvas::CopyFirstScript() const {
    const auto& scripts = _checkout->webViewParams.javascripts;
    if (!scripts.empty()) Host::Instance().SetClipboard(scripts.front().script);
}
