/*
 * Shows the browser's page in a RawImage and sends the player's input to it. The newest view holds
 * the instance slot and the page number, and an older one stops listening. Each update first
 * matches the page to the view's size on screen, then hears news until none is left or a frame has
 * come. Hear turns news into pictures, notices and events, while input leaves through Send, marked
 * with the page's number.
 */
#include "engine/web/WebView.h"

#include <cstring>

#include "engine/host/Host.h"
#include "engine/text/Url.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Placement.h"
#include "engine/web/WebBrowser.h"

using WebProtocol::Kind;
using WebProtocol::Message;

namespace {

// Shares of the view's width: how far a finger may slip before it scrolls, and how far a notch of the wheel scrolls.
constexpr float kSlip = 0.02f;
constexpr float kWheelStep = 0.15f;

constexpr std::pair<Key, WebProtocol::Key> kPageKeys[] = {
    {Key::Backspace, WebProtocol::Key::Backspace},
    {Key::Delete, WebProtocol::Key::Delete},
    {Key::Enter, WebProtocol::Key::Enter},
    {Key::Tab, WebProtocol::Key::Tab},
    {Key::Left, WebProtocol::Key::Left},
    {Key::Right, WebProtocol::Key::Right},
    {Key::Up, WebProtocol::Key::Up},
    {Key::Down, WebProtocol::Key::Down},
    {Key::Home, WebProtocol::Key::Home},
    {Key::End, WebProtocol::Key::End},
};

Rect OnScreen(const Node& node) {
    const Placement placement = Placement::Of(node);
    return placement.OnScreen(placement.Area);
}

}  // namespace

bool WebView::AnyOpen() { return InstanceSlot<WebView>() && InstanceSlot<WebView>()->IsLive(); }

void WebView::OnCreate() {
    // The browser has one page, which now belongs to this view.
    InstanceSlot<WebView>() = this;
    _page = WebBrowser::Instance().OpenPage();
    _image = Owner().Require<RawImage>();
    FollowSize();
}

void WebView::OnUpdate() {
    FollowSize();
    // A listener may close the view, and open another.
    while (IsLive() && InstanceSlot<WebView>() == this) {
        const auto news = WebBrowser::Instance().Receive();
        if (!news) break;
        Hear(*news);
        // One picture a frame is all that can be seen, however fast the page makes them.
        if (news->Type == Kind::Frame) break;
    }
}

void WebView::Load(const std::string& address) {
    if (!Url::IsWeb(address)) return Logger::Warning("The web view loads only http and https addresses");
    // Shown at once, without waiting for the browser to report the start.
    ShowState(true, false);
    Send(Kind::Load, 0, 0, 0, address);
    EventSystem::Instance().SetFocus(this);
}

void WebView::SetBackgroundColor(const Color& color) {
    const Color32 bytes = ToColor32(color);
    // Red lies in the highest byte: opaque red is 0xFF0000FF.
    Send(Kind::Background, bytes.R << 24 | bytes.G << 16 | bytes.B << 8 | bytes.A);
}

void WebView::EvaluateJavaScript(const std::string& script, ScriptCallback onDone) {
    // The number comes back with the result and finds the callback again, so scripts may be
    // answered in any order.
    _scripts[++_lastScript] = std::move(onDone);
    Send(Kind::RunScript, _lastScript, 0, 0, script);
}

void WebView::Send(Kind kind, int x, int y, int z, std::string_view text) const {
    WebBrowser::Instance().Send({kind, _page, x, y, z, std::string(text)});
}

void WebView::FollowSize() {
    // A view of 0 by 5000 pixels asks for 1 by 4096, which BrowserProcess::Picture accepts.
    const glm::ivec2 size = glm::clamp(glm::ivec2(glm::round(OnScreen(Owner()).Size())), 1, WebProtocol::kMaxSide);
    // The exchange stores the new size and yields the old one, so a message goes out only on a
    // change.
    if (std::exchange(_size, size) != size) Send(Kind::Resize, size.x, size.y);
}

glm::ivec2 WebView::ToPage(Vec2 position) const {
    const Rect area = OnScreen(Owner());
    // The page counts down from its top, the screen up from its bottom. In an area from (100, 50)
    // to (500, 350), the point (120, 340) becomes (20, 10).
    return {position.x - area.Min.x, area.Max.y - position.y};
}

void WebView::Hear(const Message& news) {
    switch (news.Type) {
        case Kind::Frame: return ShowFrame(news);
        case Kind::AddressChanged: _address = news.Text; return;
        case Kind::Started: ShowState(true, false); return OnPageStarted.Raise(news.Text);
        // The notices change before the listeners run, since a listener may start another load,
        // whose spinner would otherwise be hidden again.
        case Kind::Finished: ShowState(false, false); return OnPageFinished.Raise(news.X, news.Text);
        case Kind::Failed: ShowState(false, true); return OnPageErrorReceived.Raise(news.X, news.Text);
        case Kind::Abandoned: return ShowState(false, false);
        case Kind::Progress: return OnPageProgressChanged.Raise(static_cast<float>(news.X) / 100);
        case Kind::PageMessage: return OnMessageReceived.Raise(news.Text);
        case Kind::DownloadStarted: return OnFileDownloadStarted.Raise(news.Text);
        case Kind::DownloadFinished: return OnFileDownloadFinished.Raise(news.Text);
        case Kind::ScriptResult: return AnswerScript(news);
        case Kind::CloseRequested:
            // Without a callback to ask, the view closes.
            if (!OnShouldClose || OnShouldClose()) Owner().Destroy();
            return;
        default: return;
    }
}

void WebView::ShowFrame(const Message& frame) {
    const auto picture = WebBrowser::Instance().Picture(frame);
    if (picture.empty()) return;
    TexturePtr& texture = _image->Texture;
    // Goes by the frame's own size, not `_size`, as a frame made before a resize may still arrive.
    // The texture is reused until that size changes, which keeps the copy below within its pixels.
    if (!texture || texture->Size() != Vec2(frame.X, frame.Y)) {
        texture = std::make_shared<Texture>(Bitmap(frame.X, frame.Y), "WebView", FilterMode::Point);
    }
    // Copied now, because the shared memory goes back to the browser at the next Receive.
    std::memcpy(static_cast<void*>(texture->EditPixels().Pixels().data()), picture.data(), picture.size());
}

void WebView::ShowState(bool loading, bool failed) {
    if (Spinner) Spinner->SetActive(loading && ShowSpinnerWhileLoading);
    if (FailureNotice) FailureNotice->SetActive(failed);
}

void WebView::AnswerScript(const Message& result) {
    // Taken out before the call, so a callback runs at most once and may start further scripts
    // itself. An unknown number gives an empty handle.
    const auto pending = _scripts.extract(result.X);
    if (pending && pending.mapped())
        pending.mapped()({std::to_string(result.X), std::to_string(result.Y), result.Text});
}

void WebView::OnPointerDown(Vec2 position) {
    EventSystem::Instance().SetFocus(this);
    _pressPosition = position;
    // Empty means that this press has not scrolled yet, which is not the same as a total of 0.
    _scrolled.reset();
}

void WebView::OnPointerClick(Vec2 position) {
    const glm::ivec2 at = ToPage(position);
    // A press that has scrolled does not also click.
    if (!_scrolled) Send(Kind::Click, at.x, at.y);
}

void WebView::OnDrag(Vec2 position) {
    // In a view 1000 pixels wide the finger may slip 20. Once scrolling has begun the limit no
    // longer counts, so the finger can return to where it started.
    if (!_scrolled && glm::distance(position, _pressPosition) <= kSlip * static_cast<float>(_size.x)) return;
    // Aimed at where the press began, so that the same part of the page keeps scrolling as the
    // finger moves.
    const glm::ivec2 at = ToPage(_pressPosition);
    const int total = static_cast<int>(position.y - _pressPosition.y);
    // Sends the difference between whole totals, so that cut fractions do not add up: at 25.4 and
    // then 31.8 pixels it sends 25 and 6.
    Send(Kind::Scroll, at.x, at.y, total - _scrolled.value_or(0));
    _scrolled = total;
}

void WebView::OnWheel(Vec2 position, Vec2 notches) {
    const glm::ivec2 at = ToPage(position);
    // Notches count upwards and the page scrolls downwards, hence the sign: -1 notch in a view
    // 1000 pixels wide scrolls 150 towards the end.
    Send(Kind::Scroll, at.x, at.y, static_cast<int>(-notches.y * kWheelStep * static_cast<float>(_size.x)));
}

void WebView::OnText(std::string_view text) { Send(Kind::Type, 0, 0, 0, text); }

void WebView::OnKey(Key key, bool shift) {
    // Pasting reaches the page as typed text, taken from the host's clipboard.
    if (key == Key::Paste) return OnText(Host::Instance().Clipboard());
    for (const auto& [ours, theirs] : kPageKeys) {
        // Keys outside the table match nothing and are dropped.
        if (ours == key) Send(Kind::Press, static_cast<int>(theirs), shift);
    }
}
