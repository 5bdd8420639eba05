#pragma once

#include <map>

#include "engine/core/Event.h"
#include "engine/ui/Handlers.h"
#include "engine/ui/RawImage.h"
#include "engine/web/WebProtocol.h"

/// How a script ended in the page.
struct WebScriptResult {
    std::string Identifier;
    /// "0" when it ran.
    std::string ResultCode;
    /// Its value, or what went wrong.
    std::string Data;
};

/// A web page in the rectangle of a `RawImage` on the same node. A tap clicks, a drag scrolls, and keys are typed.
class WebView final : public Component, public PointerHandler, public DragHandler, public KeyboardHandler {
public:
    using ScriptCallback = std::function<void(const WebScriptResult&)>;

    /// Some page is on the screen, and so keeps a pace of its own.
    static bool AnyOpen();

    /// Shown while a page loads, if `ShowSpinnerWhileLoading` is set; optional.
    Handle<Node> Spinner;
    bool ShowSpinnerWhileLoading = false;
    /// Shown in place of a page that has failed; optional.
    Handle<Node> FailureNotice;

    Event<const std::string& /*address*/> OnPageStarted;
    Event<int /*status*/, const std::string& /*address*/> OnPageFinished;
    Event<int /*code*/, const std::string& /*reason*/> OnPageErrorReceived;
    Event<float> OnPageProgressChanged;
    Event<const std::string&> OnMessageReceived;
    Event<const std::string& /*address*/> OnFileDownloadStarted;
    Event<const std::string& /*address*/> OnFileDownloadFinished;
    /// Asked when the page wants to close. Unless it says no, the view destroys its node.
    std::function<bool()> OnShouldClose;

    /// Ignores an address that is not http or https.
    void Load(const std::string& address);
    const std::string& Address() const { return _address; }
    void GoBack() { Send(WebProtocol::Kind::Back); }
    void Stop() { Send(WebProtocol::Kind::Stop); }
    void CleanCache() { Send(WebProtocol::Kind::ClearCache); }
    void Hide() { Owner().SetActive(false); }
    void SetBackgroundColor(const Color& color);

    /// Runs a script in the page, where what it declares stays.
    void AddJavaScript(const std::string& script, ScriptCallback onDone) { EvaluateJavaScript(script, onDone); }
    void EvaluateJavaScript(const std::string& script, ScriptCallback onDone);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override { Send(WebProtocol::Kind::Close); }

    void OnPointerDown(Vec2 position) override;
    void OnPointerClick(Vec2 position) override;
    void OnDrag(Vec2 position) override;
    void OnWheel(Vec2 position, Vec2 notches) override;
    void OnText(std::string_view text) override;
    void OnKey(Key key, bool shift) override;

    void Send(WebProtocol::Kind kind, int x = 0, int y = 0, int z = 0, std::string_view text = {}) const;
    void FollowSize();
    glm::ivec2 ToPage(Vec2 position) const;
    void Hear(const WebProtocol::Message& news);
    void ShowFrame(const WebProtocol::Message& frame);
    void ShowState(bool loading, bool failed);
    void AnswerScript(const WebProtocol::Message& result);

    int _page = 0;
    std::string _address;
    Handle<RawImage> _image;
    glm::ivec2 _size{};
    std::map<int, ScriptCallback> _scripts;
    int _lastScript = 0;

    Vec2 _pressPosition{};
    /// Set once a press has become a drag: how far it has scrolled the page.
    std::optional<int> _scrolled;
};
