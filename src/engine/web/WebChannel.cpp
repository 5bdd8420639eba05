/*
 * Carries messages over a byte stream, each as a fixed header followed by its text. Both
 * directions are buffered, since the socket may take or deliver any part of a message. Leftovers
 * move only when Flush, Send or Receive is called again.
 */
#include "engine/web/WebChannel.h"

#include <cerrno>
#include <cstring>

#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr uint32_t kMaxTextSize = 16 << 20;

/// Both ends are built together and run on one machine, so the header travels as it lies in memory.
struct Header {
    WebProtocol::Kind Type;
    int32_t Page, X, Y, Z;
    uint32_t TextSize;
};

// The socket is full or empty for now, or a signal cut in; neither means that it has failed.
bool WorthRetrying() { return errno == EAGAIN || errno == EINTR; }

}  // namespace

WebChannel::~WebChannel() { close(_socket); }

void WebChannel::Send(const WebProtocol::Message& message) {
    const auto textSize = static_cast<uint32_t>(message.Text.size());
    const Header header{message.Type, message.Page, message.X, message.Y, message.Z, textSize};
    _outgoing.append(reinterpret_cast<const char*>(&header), sizeof header);
    _outgoing += message.Text;
    Flush();
}

void WebChannel::Flush() {
    while (HasBacklog()) {
        // MSG_NOSIGNAL turns a write to a closed socket into an error, where SIGPIPE would by
        // default end the process.
        const ssize_t sent = send(_socket, _outgoing.data(), _outgoing.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
        if (sent < 0) {
            // A closed socket is noticed by the reading side, after the last messages in it.
            if (!WorthRetrying()) _outgoing.clear();
            return;
        }
        _outgoing.erase(0, sent);
    }
}

std::optional<WebProtocol::Message> WebChannel::Receive() {
    do {
        // What is buffered comes first, so whole messages are still delivered after the other end
        // has closed.
        if (auto message = TakeMessage()) return message;
    } while (_open && ReadMore());
    return std::nullopt;
}

bool WebChannel::ReadMore() {
    char chunk[4096];
    const ssize_t count = recv(_socket, chunk, sizeof chunk, MSG_DONTWAIT);
    if (count > 0) {
        _incoming.append(chunk, count);
        return true;
    }
    // A count of 0 means that the other end has closed.
    _open = count < 0 && WorthRetrying();
    return false;
}

std::optional<WebProtocol::Message> WebChannel::TakeMessage() {
    Header header;
    if (_incoming.size() < sizeof header) return std::nullopt;
    // Copied out, because the buffer need not be aligned for a Header.
    std::memcpy(&header, _incoming.data(), sizeof header);
    if (header.TextSize > kMaxTextSize) {
        _open = false;
        return std::nullopt;
    }
    // The header takes 24 bytes, so a text of 100 waits until 124 have arrived.
    if (_incoming.size() < sizeof header + header.TextSize) return std::nullopt;

    WebProtocol::Message message{header.Type, header.Page, header.X, header.Y, header.Z};
    message.Text = _incoming.substr(sizeof header, header.TextSize);
    _incoming.erase(0, sizeof header + header.TextSize);
    return message;
}
