#pragma once

#include <optional>

#include "engine/web/WebChannel.h"
#include "webview/Page.h"

/// Serves the game until it hangs up: one page at a time, and a picture of it whenever the game is ready for one.
class Browser {
public:
    Browser(int socket, std::span<uint8_t> pixels);

private:
    void ReadCommands();
    void Obey(const WebProtocol::Message& command);
    void Send(const WebProtocol::Message& message);
    void OnRepaint();
    void SendFrameIfDue();

    int _socket;
    WebChannel _channel;
    std::span<uint8_t> _pixels;
    std::optional<Page> _page;
    bool _repainted = false;
    bool _gameHoldsFrame = false;
    bool _flushing = false;
};
