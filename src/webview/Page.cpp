/*
 * Runs one WebKit view in an off-screen GTK window, turning commands into calls on it and its
 * signals into reported messages. The constructor sets up the view and connects the handlers
 * before the window is shown; from then on the main loop drives everything. Damage to the window
 * calls the repaint callback, after which the owner may have the picture copied by Capture.
 * Scripts finish later and carry their ticket back with the result.
 */
#include "webview/Page.h"

#include <algorithm>

#include "webview/SyntheticInput.h"

using WebProtocol::Kind;

namespace {

/// Pages are zoomed to lay out as on a phone of this width, whatever the size of the game's window.
constexpr double kPhoneWidth = 400;

/// Pages post to the game through `window.webkit.messageHandlers.pimlo`.
constexpr const char* kMessageHandler = "pimlo";

// GLib gives the scheme in lower case and keeps the string itself, so "HTTPS:" matches "https" and
// nothing is freed. An address without a scheme matches nothing.
bool HasScheme(const char* address, std::initializer_list<const char*> schemes) {
    const char* scheme = g_uri_peek_scheme(address);
    return scheme && std::ranges::any_of(schemes, [&](const char* allowed) { return g_str_equal(scheme, allowed); });
}

const char* AddressOf(WebKitNavigationAction* action) {
    return webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
}

// The C string belongs to the caller; it is freed after its text has been copied into the result.
std::string TextOf(JSCValue* value) { return GlibOwned<char, g_free>(jsc_value_to_string(value)).get(); }

// Gives 0 while the view has no main resource, or the resource no response.
int StatusOf(WebKitWebView* view) {
    WebKitWebResource* resource = webkit_web_view_get_main_resource(view);
    WebKitURIResponse* response = resource ? webkit_web_resource_get_response(resource) : nullptr;
    return response ? static_cast<int>(webkit_uri_response_get_status_code(response)) : 0;
}

/// Turns a member function into a GObject callback.
template <auto Handler>
struct Thunk;

// GObject passes the emitter first and the user data last. The arguments between them are deduced
// from the handler's own parameters, which must therefore match those of the signal.
template <typename Result, typename... Args, Result (Page::*Handler)(Args...)>
struct Thunk<Handler> {
    static Result Call(gpointer, Args... args, Page* page) { return (page->*Handler)(args...); }
};

}  // namespace

Page::Page(int id, Reporter report, std::function<void()> onRepaint)
    : _id(id),
      _report(std::move(report)),
      _onRepaint(std::move(onRepaint)),
      _context(webkit_web_context_new_ephemeral()),
      _scripts(g_cancellable_new()),
      _window(gtk_offscreen_window_new()) {
    // WebKit wants the sandbox chosen before the context starts its first web process, hence
    // before there is a view.
    webkit_web_context_set_sandbox_enabled(_context.get(), TRUE);
    _view = WEBKIT_WEB_VIEW(webkit_web_view_new_with_context(_context.get()));
    Configure();
    Listen();
    gtk_container_add(GTK_CONTAINER(_window.get()), Widget());
    gtk_widget_show_all(_window.get());
    // The focus event needs the widget's GDK window, which exists only after the widget has been
    // shown.
    SyntheticInput::Focus(Widget());
}

Page::~Page() {
    // Scripts still under way now end with a cancelled error, on which their callback returns
    // without touching the page.
    g_cancellable_cancel(_scripts.get());
    // The handlers go while their sources are alive. Otherwise a signal sent during the teardown
    // of the window or the view would reach a page that is half destroyed.
    g_signal_handlers_disconnect_by_data(webkit_web_view_get_user_content_manager(_view), this);
    g_signal_handlers_disconnect_by_data(_view, this);
    g_signal_handlers_disconnect_by_data(_window.get(), this);
    g_signal_handlers_disconnect_by_data(_context.get(), this);
}

template <auto Handler>
void Page::Connect(gpointer source, const char* signal) {
    // The page itself is the user data, by which the destructor finds these connections again.
    g_signal_connect(source, signal, G_CALLBACK(Thunk<Handler>::Call), this);
}

void Page::Configure() {
    WebKitSettings* settings = webkit_web_view_get_settings(_view);
    webkit_settings_set_hardware_acceleration_policy(settings, WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
    // The page follows the finger, and must not lag behind it.
    webkit_settings_set_enable_smooth_scrolling(settings, FALSE);

    // These would open windows of their own on the desktop. A drop-down list still answers to the keys.
    gboolean (*const refuse)() = []() -> gboolean { return TRUE; };
    // TRUE stops the signal before WebKit's own handler, the one that would open the window.
    for (const char* signal : {"context-menu", "show-option-menu", "run-file-chooser", "run-color-chooser", "print"}) {
        g_signal_connect(_view, signal, G_CALLBACK(refuse), nullptr);
    }
}

void Page::Listen() {
    Connect<&Page::OnDamage>(_window.get(), "damage-event");
    Connect<&Page::OnAddressChanged>(_view, "notify::uri");
    Connect<&Page::OnProgress>(_view, "notify::estimated-load-progress");
    Connect<&Page::OnLoadChanged>(_view, "load-changed");
    Connect<&Page::OnLoadFailed>(_view, "load-failed");
    Connect<&Page::OnTerminated>(_view, "web-process-terminated");
    Connect<&Page::OnDecidePolicy>(_view, "decide-policy");
    Connect<&Page::OnNewWindow>(_view, "create");
    Connect<&Page::OnCloseRequest>(_view, "close");
    Connect<&Page::OnDownload>(_context.get(), "download-started");

    WebKitUserContentManager* content = webkit_web_view_get_user_content_manager(_view);
    // The signal is connected before the name is registered, so that no message can come in
    // between unheard.
    Connect<&Page::OnPageMessage>(content, "script-message-received");
    webkit_user_content_manager_register_script_message_handler(content, kMessageHandler);
}

// WebKit may give a null address, from which a std::string must not be built; it is sent as empty
// text.
void Page::Report(Kind kind, const char* text, int x, int y) const { _report({kind, _id, x, y, 0, text ? text : ""}); }

void Page::KeepToLoopback() {
    // Everything else is sent to a proxy that isn't there.
    const char* const direct[] = {"localhost", "127.0.0.0/8", "::1", nullptr};
    const GlibOwned<WebKitNetworkProxySettings, webkit_network_proxy_settings_free> proxy(
        webkit_network_proxy_settings_new("http://127.0.0.1:2", direct));
    // The setting belongs to the page's own context, so other pages keep their direct way to the
    // network.
    webkit_website_data_manager_set_network_proxy_settings(webkit_web_context_get_website_data_manager(_context.get()),
                                                           WEBKIT_NETWORK_PROXY_MODE_CUSTOM, proxy.get());
}

// The numbers of a command change their meaning with its type: X is a width for Resize, a packed
// colour for Background, a ticket for RunScript and a key for Press, whose Y tells whether shift
// is held.
void Page::Obey(const WebProtocol::Message& command) {
    switch (command.Type) {
        case Kind::Resize: return Resize(command.X, command.Y);
        case Kind::Background: return SetBackground(command.X);
        case Kind::Load: return webkit_web_view_load_uri(_view, command.Text.c_str());
        case Kind::Back: return webkit_web_view_go_back(_view);
        case Kind::Stop: return webkit_web_view_stop_loading(_view);
        case Kind::ClearCache: return webkit_web_context_clear_cache(_context.get());
        case Kind::RunScript: return RunScript(command.X, command.Text);
        case Kind::Click: return SyntheticInput::Click(Widget(), command.X, command.Y);
        case Kind::Scroll: return SyntheticInput::Scroll(Widget(), command.X, command.Y, command.Z);
        case Kind::Type: return SyntheticInput::Type(Widget(), command.Text);
        case Kind::Press: return SyntheticInput::Press(Widget(), static_cast<WebProtocol::Key>(command.X), command.Y);
        default: g_warning("Unknown command %d", static_cast<int>(command.Type));
    }
}

WebProtocol::Message Page::Capture(std::span<uint8_t> pixels) const {
    // A window beyond kMaxSide is cropped, not scaled. The caller's buffer must hold stride times
    // height bytes.
    const int width = std::min(gtk_widget_get_allocated_width(_window.get()), WebProtocol::kMaxSide);
    const int height = std::min(gtk_widget_get_allocated_height(_window.get()), WebProtocol::kMaxSide);
    const int stride = width * static_cast<int>(WebProtocol::kBytesPerPixel);

    const GlibOwned<cairo_surface_t, cairo_surface_destroy> image(
        cairo_image_surface_create_for_data(pixels.data(), CAIRO_FORMAT_ARGB32, width, height, stride));
    const GlibOwned<cairo_t, cairo_destroy> painter(cairo_create(image.get()));
    // The pixels still hold an earlier frame. The default operator would blend a transparent page
    // over it, while this one replaces colour and alpha alike.
    cairo_set_operator(painter.get(), CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(painter.get(), gtk_offscreen_window_get_surface(GTK_OFFSCREEN_WINDOW(_window.get())), 0,
                             0);
    cairo_paint(painter.get());
    // Cairo has to finish its drawing before the bytes are changed behind its back.
    cairo_surface_flush(image.get());

    // Cairo's bytes are blue first.
    for (int at = 0; at < stride * height; at += WebProtocol::kBytesPerPixel) std::swap(pixels[at], pixels[at + 2]);
    return {Kind::Frame, _id, width, height};
}

void Page::Resize(int width, int height) {
    gtk_widget_set_size_request(Widget(), width, height);
    // A view 800 pixels wide gets a zoom of 2, so the page still lays out for a width of 400.
    webkit_web_view_set_zoom_level(_view, width / kPhoneWidth);
}

void Page::SetBackground(uint32_t rgba) {
    // Red is in the highest byte and alpha in the lowest: 0xFF800040 gives red 1, green 128 / 255
    // = 0.50, blue 0 and alpha 64 / 255 = 0.25.
    const auto channel = [rgba](int shift) { return ((rgba >> shift) & 0xFF) / 255.0; };
    const GdkRGBA color{channel(24), channel(16), channel(8), channel(0)};
    webkit_web_view_set_background_color(_view, &color);
}

void Page::RunScript(int ticket, const std::string& script) {
    struct Call {
        Page* Owner;
        int Ticket;
    };
    const auto onDone = [](GObject* view, GAsyncResult* result, gpointer data) {
        // Owned from the first line on, so that the early return for a cancelled call frees it
        // too.
        const std::unique_ptr<Call> call(static_cast<Call*>(data));
        g_autoptr(GError) error = nullptr;
        const GlibOwned<JSCValue> value(
            webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(view), result, &error));
        // A cancelled call has outlived its page.
        if (g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED)) return;

        if (value) {
            call->Owner->Report(Kind::ScriptResult, TextOf(value.get()).c_str(), call->Ticket);
        } else {
            // A script whose last value cannot cross processes, such as a function, has run all the same.
            const bool ran = g_error_matches(error, WEBKIT_JAVASCRIPT_ERROR, WEBKIT_JAVASCRIPT_ERROR_INVALID_RESULT);
            // X carries the ticket, by which the game can match the answer to its call. Y is 0 for
            // a script that ran; otherwise it is the error's code, and the text is the error's
            // message.
            call->Owner->Report(Kind::ScriptResult, ran ? "" : error->message, call->Ticket, ran ? 0 : error->code);
        }
    };
    // The call is allocated because the answer comes after this method has returned; onDone frees
    // it.
    webkit_web_view_evaluate_javascript(_view, script.data(), std::ssize(script), nullptr, nullptr, _scripts.get(),
                                        onDone, new Call{this, ticket});
}

gboolean Page::OnDamage(GdkEvent*) {
    _onRepaint();
    // FALSE lets the event travel on to GTK's other handlers.
    return FALSE;
}

void Page::OnAddressChanged(GParamSpec*) { Report(Kind::AddressChanged, webkit_web_view_get_uri(_view)); }

void Page::OnProgress(GParamSpec*) {
    // The estimate runs from 0 to 1 and is cut, not rounded: 0.755 is reported as 75, and 100
    // comes only with a full 1.
    Report(Kind::Progress, nullptr, static_cast<int>(webkit_web_view_get_estimated_load_progress(_view) * 100));
}

void Page::OnLoadChanged(WebKitLoadEvent event) {
    if (event == WEBKIT_LOAD_STARTED) {
        _loadFailed = false;
        Report(Kind::Started, webkit_web_view_get_uri(_view));
    } else if (event == WEBKIT_LOAD_FINISHED && !_loadFailed) {
        // WebKit announces the end of a failed load too, so the flag set by OnLoadFailed keeps
        // Finished from following Failed or Abandoned.
        Report(Kind::Finished, webkit_web_view_get_uri(_view), StatusOf(_view));
    }
}

gboolean Page::OnLoadFailed(WebKitLoadEvent, gchar* address, GError* error) {
    _loadFailed = true;
    // A load that was stopped, or interrupted by a policy decision, says nothing bad about the
    // address and is reported apart from real failures.
    const bool abandoned =
        g_error_matches(error, WEBKIT_NETWORK_ERROR, WEBKIT_NETWORK_ERROR_CANCELLED) ||
        g_error_matches(error, WEBKIT_POLICY_ERROR, WEBKIT_POLICY_ERROR_FRAME_LOAD_INTERRUPTED_BY_POLICY_CHANGE);
    // WebKit goes back to the last address that loaded, but a checkout may well end on one that doesn't.
    if (!abandoned) Report(Kind::AddressChanged, address);
    Report(abandoned ? Kind::Abandoned : Kind::Failed, error->message, error->code);
    // TRUE keeps WebKit from showing an error page of its own.
    return TRUE;
}

void Page::OnTerminated(WebKitWebProcessTerminationReason reason) {
    // The reason takes the place that holds the error code when a load fails.
    Report(Kind::Failed, "The page's process has ended", reason);
}

gboolean Page::OnDecidePolicy(WebKitPolicyDecision* decision, WebKitPolicyDecisionType type) {
    // Responses and new windows are left to WebKit's default; a new window that it allows then
    // arrives at OnNewWindow.
    if (type != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION) return FALSE;
    const char* address =
        AddressOf(webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision)));
    // Frames inside a page are often built in place; nothing else but the web may be reached.
    if (HasScheme(address, {"http", "https", "about", "blob", "data"})) return FALSE;
    // TRUE says that the decision has been made here. A "mailto:" link, for one, ends at this
    // point and the page stays.
    webkit_policy_decision_ignore(decision);
    return TRUE;
}

GtkWidget* Page::OnNewWindow(WebKitNavigationAction* action) {
    // A link meant for a new window opens in this view instead. The list is shorter than for
    // navigation, so a script that opens "about:blank" doesn't wipe the page.
    if (HasScheme(AddressOf(action), {"http", "https"})) webkit_web_view_load_uri(_view, AddressOf(action));
    // Null tells WebKit that no new view was made.
    return nullptr;
}

void Page::OnCloseRequest() { Report(Kind::CloseRequested); }

void Page::OnPageMessage(WebKitJavascriptResult* result) {
    // The value is turned into text as JavaScript would do it, so a plain object arrives as
    // "[object Object]"; pages have to post strings.
    Report(Kind::PageMessage, TextOf(webkit_javascript_result_get_js_value(result)).c_str());
}

void Page::OnDownload(WebKitDownload* download) {
    // A checkout has no business writing files.
    const char* address = webkit_uri_request_get_uri(webkit_download_get_request(download));
    // Both messages go out before the cancellation, while the download still holds the address.
    Report(Kind::DownloadStarted, address);
    Report(Kind::DownloadFinished, address);
    webkit_download_cancel(download);
}
