/*
 * Hosts a web view for an owner that supplies an id, a function for messages and one for repaints.
 * Commands enter through Obey and WebKit's signals through the private handlers; what they have to
 * tell leaves through Report, which adds the id.
 */
#pragma once

#include <functional>
#include <span>

#include <webkit2/webkit2.h>

#include "engine/web/WebProtocol.h"
#include "webview/GlibOwned.h"

/// One checkout: a WebKit view in an off-screen window, with cookies and cache of its own that die with it.
class Page {
public:
    using Reporter = std::function<void(const WebProtocol::Message&)>;

    Page(int id, Reporter report, std::function<void()> onRepaint);
    // Signal connections hold the page's address, so it must stay where it was built; declaring
    // the destructor also rules out an implicit move.
    ~Page();

    int Id() const { return _id; }
    void KeepToLoopback();
    void Obey(const WebProtocol::Message& command);
    /// Copies the window into the shared memory and gives the message that announces it.
    WebProtocol::Message Capture(std::span<uint8_t> pixels) const;

private:
    template <auto Handler>
    void Connect(gpointer source, const char* signal);
    void Configure();
    void Listen();
    GtkWidget* Widget() const { return GTK_WIDGET(_view); }
    void Report(WebProtocol::Kind kind, const char* text = nullptr, int x = 0, int y = 0) const;

    void Resize(int width, int height);
    void SetBackground(uint32_t rgba);
    void RunScript(int ticket, const std::string& script);

    gboolean OnDamage(GdkEvent*);
    void OnAddressChanged(GParamSpec*);
    void OnProgress(GParamSpec*);
    void OnLoadChanged(WebKitLoadEvent event);
    gboolean OnLoadFailed(WebKitLoadEvent, gchar* address, GError* error);
    void OnTerminated(WebKitWebProcessTerminationReason reason);
    gboolean OnDecidePolicy(WebKitPolicyDecision* decision, WebKitPolicyDecisionType type);
    GtkWidget* OnNewWindow(WebKitNavigationAction* action);
    void OnCloseRequest();
    void OnPageMessage(WebKitJavascriptResult* result);
    void OnDownload(WebKitDownload* download);

    int _id;
    Reporter _report;
    std::function<void()> _onRepaint;
    // Members die in reverse order, so the window takes its view down before the context is
    // released.
    GlibOwned<WebKitWebContext> _context;
    GlibOwned<GCancellable> _scripts;
    GlibOwned<GtkWidget, gtk_widget_destroy> _window;
    // Not owned here: the window holds it as its child.
    WebKitWebView* _view = nullptr;
    // Cleared at each start of a load.
    bool _loadFailed = false;
};
