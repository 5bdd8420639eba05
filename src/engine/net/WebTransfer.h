#pragma once

#include "engine/net/CurlLibrary.h"
#include "engine/net/WebClient.h"

/// One request of the WebClient, on its curl handle.
class WebTransfer {
public:
    WebTransfer(WebClient::TransferId id, WebRequest request, WebClient::Completion completion);
    WebTransfer(const WebTransfer&) = delete;
    WebTransfer& operator=(const WebTransfer&) = delete;
    ~WebTransfer();

    static WebTransfer& Of(const CurlLibrary& curl, CURL* handle);
    /// Whether the address is on this machine by its very name, with no lookup. Read without the library, which
    /// may not be loaded: only the plainest form counts, and any other may name another machine.
    static bool NamesLoopback(std::string_view url);

    WebClient::TransferId Id() const { return _id; }
    bool HasStarted() const { return _handle != nullptr; }
    bool HasEnded() const { return _ended; }
    /// Whether it has yet to start, which needs the library.
    bool IsWaiting() const { return !HasStarted() && !HasEnded(); }

    /// Ends it at once, without the library, if it may not leave the machine and would.
    void Admit(bool loopbackOnly);
    /// `authorities`: a folder of trusted authorities in place of the system's, or empty.
    void Start(const CurlLibrary& curl, bool loopbackOnly, const std::string& authorities);
    /// The first reason given stands.
    void End(WebResult result, std::string error);
    void End(CURLcode code);
    void EndIfOverdue();
    void Complete() const;

private:
    template <class Value>
    void Set(CURLoption option, Value value);
    void SetConnectionOptions(bool loopbackOnly, const std::string& authorities);
    void SetHeaders();
    void SetBody();
    void SetMultipartForm();
    void ReceiveHeader(std::string_view line);
    void ReceiveChunk(std::string_view chunk);

    WebClient::TransferId _id;
    WebRequest _request;
    WebClient::Completion _completion;
    WebResponse _response;
    double _sentAt;
    bool _ended = false;
    bool _admitted = false;

    const CurlLibrary* _curl = nullptr;
    CURL* _handle = nullptr;
    curl_slist* _headers = nullptr;
    curl_mime* _multipart = nullptr;
};
