/*
 * Keeps a list of transfers and moves them along from `Poll`, while `Send` and `Cancel` only add
 * to the list or mark an entry. A poll turns away addresses that are not allowed, has the library
 * opened on another thread if a request needs it, starts what waits, and lets curl work. It then
 * notes which transfers ended or ran out of time, and calls the completions last. A transfer stays
 * in the list until just before its completion runs.
 */
#include "engine/net/WebClient.h"

#include <algorithm>
#include <chrono>
#include <system_error>

#include "engine/core/Logger.h"
#include "engine/core/Services.h"
#include "engine/net/CurlLibrary.h"
#include "engine/net/WebTransfer.h"
#include "engine/text/Url.h"

WebClient& WebClient::Instance() { return Services::Get<WebClient>(); }

WebClient::WebClient(std::string library) : _libraryFile(std::move(library)) {}

// Defined here because the header only declares the types that the members own, and deleting them
// needs the full definitions.
WebClient::~WebClient() = default;

WebClient::TransferId WebClient::Send(WebRequest request, Completion completion) {
    _transfers.push_back(std::make_unique<WebTransfer>(++_lastId, std::move(request), std::move(completion)));
    return _lastId;
}

void WebClient::Cancel(TransferId id) {
    for (const auto& transfer : _transfers) {
        if (transfer->Id() == id) transfer->End(WebResult::Aborted, "The request was cancelled");
    }
}

void WebClient::Poll() {
    if (_transfers.empty()) return;
    // Comes before the library is asked for, so that a request refused for its address does not
    // cause it to be loaded.
    for (const auto& transfer : _transfers) transfer->Admit(_loopbackOnly);
    if (std::ranges::any_of(_transfers, &WebTransfer::IsWaiting) && IsLibraryReady()) StartNewTransfers();
    if (_curl) {
        int running = 0;
        _curl->MultiPerform(_curl->Multi, &running);
        NoteEndedTransfers();
    }
    // After the replies, so that one which waited while the app was in the background still counts.
    for (const auto& transfer : _transfers) transfer->EndIfOverdue();
    CompleteEndedTransfers();
}

// Waits on curl's sockets once the library is open, and on the opening itself before that. With
// neither there is nothing to wait for, and it returns at once.
void WebClient::WaitForActivity(int maxMilliseconds) {
    if (_transfers.empty()) return;
    if (_curl) {
        _curl->MultiWait(_curl->Multi, nullptr, 0, maxMilliseconds, nullptr);
    } else if (_opening.valid()) {
        _opening.wait_for(std::chrono::milliseconds(maxMilliseconds));
    }
}

bool WebClient::IsPrivate(const std::string& url) { return Url::IsHttps(url) || WebTransfer::NamesLoopback(url); }

// A failure is final: its message is kept, the library is not tried again, and requests that come
// later end with the same message.
bool WebClient::IsLibraryReady() {
    if (_curl) return true;
    if (_libraryFailure.empty()) {
        if (!_opening.valid()) _opening = OpenLibrary();
        // A deferred opening, with no thread to spare, runs in `get` below.
        if (_opening.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) return false;
        try {
            // `get` rethrows what `Open` threw on its thread and leaves `_opening` invalid. From
            // then on `_curl` or `_libraryFailure` tells the outcome.
            _curl = _opening.get();
            return true;
        } catch (const std::exception& error) {
            _libraryFailure = std::string("The web library could not be loaded: ") + error.what();
            Logger::Error(_libraryFailure);
        }
    }
    for (const auto& transfer : _transfers) {
        if (transfer->IsWaiting()) transfer->End(WebResult::Error, _libraryFailure);
    }
    return false;
}

std::future<std::unique_ptr<CurlLibrary>> WebClient::OpenLibrary() const {
    const std::string file = _libraryFile.empty() ? CurlLibrary::kFile : _libraryFile;
    // Loading it takes some milliseconds, more than is left of a frame.
    try {
        // The thread gets its own copy of the name. A future from `std::async` waits in its
        // destructor, so destroying the client during the opening blocks until that is done.
        return std::async(std::launch::async, &CurlLibrary::Open, file);
    } catch (const std::system_error&) {
        return std::async(std::launch::deferred, &CurlLibrary::Open, file);
    }
}

void WebClient::StartNewTransfers() {
    for (const auto& transfer : _transfers) {
        if (transfer->IsWaiting()) transfer->Start(*_curl, _loopbackOnly, _authorities);
    }
}

void WebClient::NoteEndedTransfers() {
    int queued = 0;
    while (const CURLMsg* message = _curl->MultiInfoRead(_curl->Multi, &queued)) {
        // The message carries just the curl handle, which leads back to its transfer. One that a
        // callback has already ended keeps its first result.
        if (message->msg == CURLMSG_DONE) WebTransfer::Of(*_curl, message->easy_handle).End(message->data.result);
    }
}

void WebClient::CompleteEndedTransfers() {
    // One at a time, since a completion may send and cancel.
    const TransferId lastOfThisPoll = _lastId;
    // The limit on ids keeps this loop finite. If the last id is 7 and a completion sends request
    // 8 and cancels it, 8 has ended too but waits for the next poll.
    const auto isDue = [&](const auto& transfer) { return transfer->HasEnded() && transfer->Id() <= lastOfThisPoll; };
    for (auto found = std::ranges::find_if(_transfers, isDue); found != _transfers.end();
         found = std::ranges::find_if(_transfers, isDue)) {
        // Taken out of the list before the call, so the completion can change the list freely and
        // this transfer cannot be completed twice.
        const std::unique_ptr<WebTransfer> transfer = std::move(*found);
        _transfers.erase(found);
        Logger::Guard([&] { transfer->Complete(); });
    }
}
