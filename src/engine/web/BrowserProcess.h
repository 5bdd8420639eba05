#pragma once

#include <span>

#include "engine/web/WebChannel.h"

/// A running `pimlo-webview`, with the socket and the shared memory that lead to it. It ends with this object.
class BrowserProcess {
public:
    /// Throws std::system_error when the program cannot be started.
    explicit BrowserProcess(const std::string& program);
    ~BrowserProcess();

    /// The browser that was built or installed with the running program.
    static std::string DefaultProgram();

    int Id() const { return _id; }
    WebChannel& Channel() { return *_channel; }
    /// The picture that a Frame message announced; empty when the size is impossible.
    std::span<const uint8_t> Picture(int width, int height) const;

private:
    int _id = 0;
    std::optional<WebChannel> _channel;
    void* _pixels = nullptr;
};
