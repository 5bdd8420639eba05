/*
 * Links the game's socket to the current page on GTK's main loop. Commands either steer the
 * browser itself or go on to the page, whose events return through Send. After a repaint the page
 * is captured into the shared pixels, and the next capture waits for FrameTaken.
 */
#include "webview/Browser.h"

#include <glib-unix.h>

using WebProtocol::Kind;

Browser::Browser(int socket, std::span<uint8_t> pixels) : _socket(socket), _channel(socket), _pixels(pixels) {
    const auto onReadable = [](gint, GIOCondition, gpointer self) -> gboolean {
        static_cast<Browser*>(self)->ReadCommands();
        return G_SOURCE_CONTINUE;
    };
    g_unix_fd_add(socket, static_cast<GIOCondition>(G_IO_IN | G_IO_HUP), onReadable, this);
}

void Browser::ReadCommands() {
    while (const auto command = _channel.Receive()) Obey(*command);
    if (!_channel.IsOpen()) gtk_main_quit();
}

void Browser::Obey(const WebProtocol::Message& command) {
    if (command.Type == Kind::FrameTaken) {
        _gameHoldsFrame = false;
        SendFrameIfDue();
    } else if (command.Type == Kind::Open) {
        // _gameHoldsFrame is left alone, as the game may still be reading the previous page's
        // frame.
        _repainted = false;
        _page.emplace(
            command.Page, [this](const WebProtocol::Message& event) { Send(event); }, [this] { OnRepaint(); });
        if (command.X) _page->KeepToLoopback();
    } else if (!_page || _page->Id() != command.Page) {
        return;
    } else if (command.Type == Kind::Close) {
        _page.reset();
    } else {
        _page->Obey(command);
    }
}

void Browser::Send(const WebProtocol::Message& message) {
    _channel.Send(message);
    // One watch is enough: it flushes whatever has piled up, and removes itself by returning false
    // once the backlog is gone.
    if (!_channel.HasBacklog() || _flushing) return;

    _flushing = true;
    const auto onWritable = [](gint, GIOCondition, gpointer data) -> gboolean {
        Browser& self = *static_cast<Browser*>(data);
        self._channel.Flush();
        self._flushing = self._channel.HasBacklog();
        return self._flushing;
    };
    g_unix_fd_add(_socket, G_IO_OUT, onWritable, this);
}

void Browser::OnRepaint() {
    _repainted = true;
    SendFrameIfDue();
}

void Browser::SendFrameIfDue() {
    // Several repaints while the game holds a frame lead to a single capture after FrameTaken.
    if (!_page || !_repainted || _gameHoldsFrame) return;
    _repainted = false;
    _gameHoldsFrame = true;
    Send(_page->Capture(_pixels));
}
