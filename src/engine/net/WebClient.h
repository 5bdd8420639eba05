#pragma once

#include <cstdint>
#include <future>
#include <memory>
#include <string>

#include "engine/net/WebRequest.h"

class WebTransfer;
struct CurlLibrary;

/// Runs HTTP transfers beside the frame loop. Every hook is called on the main thread, from `Poll`.
class WebClient {
public:
    /// Never 0, so 0 can stand for none.
    using TransferId = uint64_t;
    using Completion = std::function<void(const WebResponse&)>;

    static WebClient& Instance();

    /// `library`: the file of curl to load with the first request that leaves, if not the usual one.
    explicit WebClient(std::string library = {});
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
    /// Trusts the authorities in that folder, named by their hashes, in place of the system's; empty goes back to
    /// the system's. It takes effect for the transfers that start after it.
    void SetAuthorities(std::string folder) { _authorities = std::move(folder); }

    /// Nobody on the way can read what is sent there: it goes over verified HTTPS, or stays on this machine.
    static bool IsPrivate(const std::string& url);

private:
    /// Whether the library is open; it opens it beside the frames if not. If it cannot be, every transfer that would
    /// start ends as an error.
    bool IsLibraryReady();
    std::future<std::unique_ptr<CurlLibrary>> OpenLibrary() const;
    void StartNewTransfers();
    void NoteEndedTransfers();
    void CompleteEndedTransfers();

    std::string _libraryFile;
    /// Opened with the first request that leaves, to keep it and its TLS out of the launch.
    std::future<std::unique_ptr<CurlLibrary>> _opening;
    std::unique_ptr<CurlLibrary> _curl;
    std::string _libraryFailure;
    /// After the library, which must outlive their handles.
    std::vector<std::unique_ptr<WebTransfer>> _transfers;
    TransferId _lastId = 0;
    bool _loopbackOnly = false;
    std::string _authorities;
};
