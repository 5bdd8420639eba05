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
    gob_MobilePlatform = ChildAt(Owner(), "MobilePlatform");
    webViewTemp = ChildAt(*gob_MobilePlatform, "WebView");

    const Node& toolbar = ChildAt(*gob_MobilePlatform, "Toolbar");
    inputField = ChildAt<InputField>(toolbar, "InputField");
    _desc = ChildAt<Text>(toolbar, "DescScrollView/Viewport/Content");
    Bind(toolbar, "Go", [this] { OnGo(); });
    Bind(toolbar, "Back", [this] { OnBack(); });
    Bind(toolbar, "Close", [this] { OnClose(true); });

    const bool inEditor = Host::Instance().Device().Platform == Platform::Editor;
    for (const char* tool : {"InputField", "Go", "Back", "DescScrollView"}) ChildAt(toolbar, tool).SetActive(inEditor);
    Bind(Owner(), "Copy", [this] { CopyFirstScript(); }).Owner().SetActive(inEditor);
}

void WebViewCanvas::FindEditorPanel() {
    gob_Editor = ChildAt(Owner(), "Editor");
    if_order_id = ChildAt<InputField>(*gob_Editor, "order_id");
    if_end_url = ChildAt<InputField>(*gob_Editor, "end_url");
    if_url_params = ChildAt<InputField>(*gob_Editor, "url_params");
    if_js = ChildAt<InputField>(*gob_Editor, "js");
    Bind(*gob_Editor, "Commit", [this] { OnCommit(); });
    Bind(*gob_Editor, "Close", [this] { OnClose(true); });
}

void WebViewCanvas::ShowInEditor() {
    const WebViewParams& params = _checkout->webViewParams;
    Host::Instance().OpenUrl(params.url);
    if_order_id->SetValue(params.order_id);
    if_end_url->SetValue("");
    if_js->SetValue(params.JavaScriptsToString());
}

void WebViewCanvas::ShowOnDevice() {
    DebugLog::Log("WebViewCanvas Show");
    AutoCreateWebView();
    webView->Load(_checkout->webViewParams.url);
}

void WebViewCanvas::AutoCreateWebView() {
    Node& copy = webViewTemp->Parent()->AddCopy(*webViewTemp);
    copy.SetActive(true);
    webView = copy.Require<WebView>();
    DebugLog::Log("AutoCreateWebView success");

    webView->OnPageStarted.Subscribe(*this, [this](const std::string& address) { PageStarted(address); });
    webView->OnPageFinished.Subscribe(*this, [this](int, const std::string& address) { PageFinished(address); });
    webView->OnPageErrorReceived.Subscribe(PageErrorReceived);
    webView->OnPageProgressChanged.Subscribe(PageProgressChanged);
    webView->OnMessageReceived.Subscribe(MessageReceived);
    webView->OnFileDownloadStarted.Subscribe(FileDownloadStarted);
    webView->OnFileDownloadFinished.Subscribe(FileDownloadFinished);
    webView->OnShouldClose = [this] { return ShouldClose(); };
    webView->ShowSpinnerWhileLoading = true;
    webView->SetBackgroundColor(kWhite);
}

void WebViewCanvas::ReleaseWebView(bool destroy) {
    WebView* view = std::exchange(webView, nullptr);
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
    if (const auto* match = _checkout->webViewParams.CheckEvaluateJavaScript(address)) Inject(webView, match->script);
}

bool WebViewCanvas::ShouldClose() {
    OnClose(false);
    return true;
}

void WebViewCanvas::OnGo() {
    if (webView) webView->Load(inputField->Value());
}

void WebViewCanvas::OnBack() {
    if (webView) webView->GoBack();
}

void WebViewCanvas::OnCommit() {
    ConfirmCommit(PayStatus::ReachedEnd, if_end_url->Value(), if_url_params->Value());
    OnClose(true);
}

void WebViewCanvas::CopyFirstScript() const {
    const auto& scripts = _checkout->webViewParams.javascripts;
    if (!scripts.empty()) Host::Instance().SetClipboard(scripts.front().script);
}
