#pragma once

#include <cstdint>
#include <memory>

#include "engine/net/WebRequest.h"

class WebTransfer;

/// Runs HTTP transfers beside the frame loop. Every hook is called on the main thread, from `Poll`.
class WebClient {
public:
    /// Never 0, so 0 can stand for none.
    using TransferId = uint64_t;
    using Completion = std::function<void(const WebResponse&)>;

    static WebClient& Instance();

    WebClient();
    /// Drops what is in flight without calling back.
    ~WebClient();

    /// `completion` is called exactly once, however the transfer ends, and never inside this call.
    TransferId Send(WebRequest request, Completion completion);
    /// Ends the transfer as `Aborted` at the next poll. One that has ended is ignored.
    void Cancel(TransferId id);

    void Poll();
    /// Sleeps until a transfer has something to do, for tools that would otherwise spin.
    void WaitForActivity(int maxMilliseconds);
    size_t InFlight() const { return _transfers.size(); }

    /// Makes any address outside this machine fail at once as no connection.
    void SetLoopbackOnly(bool loopbackOnly) { _loopbackOnly = loopbackOnly; }
    bool IsLoopbackOnly() const { return _loopbackOnly; }

    /// Nobody on the way can read what is sent there: it goes over verified HTTPS, or stays on this machine.
    static bool IsPrivate(const std::string& url);

private:
    struct Library;

    void StartNewTransfers();
    void NoteEndedTransfers();
    void CompleteEndedTransfers();

    /// Loaded with the first request, to keep the TLS library out of the launch.
    std::unique_ptr<Library> _library;
    std::vector<std::unique_ptr<WebTransfer>> _transfers;
    TransferId _lastId = 0;
    bool _loopbackOnly = false;
};
