#pragma once

#include "engine/core/Services.h"
#include "engine/web/BrowserProcess.h"

/// The game's line to `pimlo-webview`, which is started for the first page and again after a crash.
/// It holds one page at a time, and no call waits for it.
class WebBrowser {
public:
    static WebBrowser& Instance() { return Services::Get<WebBrowser>(); }

    /// Replaces the page with a blank one, and gives that one's number.
    int OpenPage();
    void Send(const WebProtocol::Message& command);
    /// The next news of the present page. A browser that has died or cannot start is told as a `Failed` load.
    std::optional<WebProtocol::Message> Receive();
    /// The picture of the `Frame` just received. It is good until the next `Receive`.
    std::span<const uint8_t> Picture(const WebProtocol::Message& frame) const;

    /// 0 while no browser runs.
    int ProcessId() const { return _process ? _process->Id() : 0; }

private:
    std::optional<BrowserProcess> _process;
    int _page = 0;
    bool _holdsFrame = false;
    std::optional<std::string> _failure;
};
