#pragma once

#include <optional>

#include "engine/web/WebProtocol.h"

/// One end of the socket between the game and the browser. It never waits: what cannot be sent yet is kept.
class WebChannel {
public:
    /// Takes ownership of the socket.
    explicit WebChannel(int socket) : _socket(socket) {}
    ~WebChannel();
    WebChannel(const WebChannel&) = delete;
    WebChannel& operator=(const WebChannel&) = delete;

    void Send(const WebProtocol::Message& message);
    /// Sends as much of the backlog as the socket takes.
    void Flush();
    bool HasBacklog() const { return !_outgoing.empty(); }

    /// The next message that has arrived whole.
    std::optional<WebProtocol::Message> Receive();
    /// False once the other end has gone or has sent nonsense.
    bool IsOpen() const { return _open; }

private:
    bool ReadMore();
    std::optional<WebProtocol::Message> TakeMessage();

    int _socket;
    bool _open = true;
    std::string _incoming;
    std::string _outgoing;
};
