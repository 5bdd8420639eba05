/*
 * Keeps one browser process for successive pages and passes on only the news that bears the
 * present page's number. A failure to start or a sudden end waits in `_failure` until Receive
 * turns it into a message.
 */
#include "engine/web/WebBrowser.h"

#include <system_error>

#include "engine/core/Logger.h"
#include "engine/net/WebClient.h"

using WebProtocol::Kind;
using WebProtocol::Message;

int WebBrowser::OpenPage() {
    // Only reading to the end tells whether the browser has died since the last page.
    while (Receive()) continue;
    try {
        if (!_process) _process.emplace(BrowserProcess::DefaultProgram());
    } catch (const std::system_error& error) {
        _failure = error.what();
    }
    Send({Kind::Open, ++_page, WebClient::Instance().IsLoopbackOnly()});
    return _page;
}

void WebBrowser::Send(const Message& command) {
    if (_process) _process->Channel().Send(command);
}

std::optional<Message> WebBrowser::Receive() {
    while (_process) {
        WebChannel& channel = _process->Channel();
        // Given back only now, so that the last picture stays unchanged while the caller uses it.
        if (std::exchange(_holdsFrame, false)) channel.Send({Kind::FrameTaken});
        channel.Flush();

        if (auto news = channel.Receive()) {
            // Noted before the page is compared, so that a frame of an earlier page is given back
            // too.
            _holdsFrame = news->Type == Kind::Frame;
            if (news->Page == _page) return news;
        } else if (channel.IsOpen()) {
            return std::nullopt;
        } else {
            _process.reset();
            _failure = "The browser has ended";
        }
    }
    // Taken out as it is read, so each failure is told once.
    const auto failure = std::exchange(_failure, std::nullopt);
    if (!failure) return std::nullopt;
    Logger::Warning(*failure);
    return Message{.Type = Kind::Failed, .Page = _page, .Text = *failure};
}

std::span<const uint8_t> WebBrowser::Picture(const Message& frame) const { return _process->Picture(frame.X, frame.Y); }
