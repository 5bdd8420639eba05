#pragma once

#include <curl/curl.h>

#include "engine/net/WebClient.h"

/// One request of the WebClient, on its curl handle.
class WebTransfer {
public:
    WebTransfer(WebClient::TransferId id, WebRequest request, WebClient::Completion completion);
    WebTransfer(const WebTransfer&) = delete;
    WebTransfer& operator=(const WebTransfer&) = delete;
    ~WebTransfer();

    static WebTransfer& Of(CURL* handle);
    /// Whether the address is on this machine by its very name, with no lookup.
    static bool NamesLoopback(const std::string& url);

    WebClient::TransferId Id() const { return _id; }
    bool HasStarted() const { return _handle != nullptr; }
    bool HasEnded() const { return _ended; }

    void Start(CURLM* multi, bool loopbackOnly);
    /// The first reason given stands.
    void End(WebResult result, std::string error);
    void End(CURLcode code);
    void EndIfOverdue();
    void Complete() const;

private:
    void SetConnectionOptions(bool loopbackOnly);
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

    CURLM* _multi = nullptr;
    CURL* _handle = nullptr;
    curl_slist* _headers = nullptr;
    curl_mime* _multipart = nullptr;
};
