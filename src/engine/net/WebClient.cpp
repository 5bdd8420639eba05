#include "engine/net/WebClient.h"

#include <algorithm>

#include <libssh2.h>

#include "engine/core/Logger.h"
#include "engine/core/Services.h"
#include "engine/net/WebTransfer.h"
#include "engine/text/Url.h"

struct WebClient::Library {
    Library() {
        // Else curl's SSH library, which only the first caller sets up, starts OpenSSL for a protocol never spoken,
        // at a cost of megabytes.
        libssh2_init(LIBSSH2_INIT_NO_CRYPTO);
        curl_global_init(CURL_GLOBAL_DEFAULT);
        Multi = curl_multi_init();
    }

    ~Library() {
        curl_multi_cleanup(Multi);
        curl_global_cleanup();
        libssh2_exit();
    }

    CURLM* Multi;
};

WebClient& WebClient::Instance() { return Services::Get<WebClient>(); }

WebClient::WebClient() = default;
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
    if (!_library) _library = std::make_unique<Library>();

    StartNewTransfers();
    int running = 0;
    curl_multi_perform(_library->Multi, &running);
    NoteEndedTransfers();
    CompleteEndedTransfers();
}

void WebClient::WaitForActivity(int maxMilliseconds) {
    if (_library && !_transfers.empty()) curl_multi_wait(_library->Multi, nullptr, 0, maxMilliseconds, nullptr);
}

bool WebClient::IsPrivate(const std::string& url) { return Url::IsHttps(url) || WebTransfer::NamesLoopback(url); }

void WebClient::StartNewTransfers() {
    for (const auto& transfer : _transfers) {
        if (!transfer->HasStarted() && !transfer->HasEnded()) transfer->Start(_library->Multi, _loopbackOnly);
    }
}

void WebClient::NoteEndedTransfers() {
    int queued = 0;
    while (const CURLMsg* message = curl_multi_info_read(_library->Multi, &queued)) {
        if (message->msg == CURLMSG_DONE) WebTransfer::Of(message->easy_handle).End(message->data.result);
    }
    // After the replies, so that one which waited while the app was in the background still counts.
    for (const auto& transfer : _transfers) transfer->EndIfOverdue();
}

void WebClient::CompleteEndedTransfers() {
    // One at a time, since a completion may send and cancel.
    const TransferId lastOfThisPoll = _lastId;
    const auto isDue = [&](const auto& transfer) { return transfer->HasEnded() && transfer->Id() <= lastOfThisPoll; };
    for (auto found = std::ranges::find_if(_transfers, isDue); found != _transfers.end();
         found = std::ranges::find_if(_transfers, isDue)) {
        const std::unique_ptr<WebTransfer> transfer = std::move(*found);
        _transfers.erase(found);
        Logger::Guard([&] { transfer->Complete(); });
    }
}
