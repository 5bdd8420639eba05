#include "engine/net/WebTransfer.h"

#include <algorithm>
#include <utility>

#include <arpa/inet.h>

#include "engine/core/Logger.h"
#include "engine/core/Time.h"
#include "engine/text/Strings.h"
#include "engine/text/Url.h"

namespace {

constexpr long kMaxRedirects = 10;
constexpr size_t kMaxHeaders = 256;
constexpr const char* kProtocols = "http,https";

bool IsLoopback(in_addr address) { return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET; }

/// Stops a redirect from leading off the machine.
curl_socket_t OpenLoopbackSocket(void*, curlsocktype, curl_sockaddr* target) {
    const void* address = &target->addr;
    const bool loopback = target->family == AF_INET6
                              ? IN6_IS_ADDR_LOOPBACK(&static_cast<const sockaddr_in6*>(address)->sin6_addr)
                              : IsLoopback(static_cast<const sockaddr_in*>(address)->sin_addr);
    return loopback ? socket(target->family, target->socktype | SOCK_CLOEXEC, target->protocol) : CURL_SOCKET_BAD;
}

const std::string& AuthoritiesBundle() {
    static const std::string bundle = [] {
        const curl_version_info_data* library = curl_version_info(CURLVERSION_NOW);
        if (library->cainfo) return std::string(library->cainfo);
        return library->capath ? std::string(library->capath) + "/ca-certificates.crt" : std::string();
    }();
    return bundle;
}

std::string UrlEncoded(const std::vector<WebFormField>& form) {
    std::vector<std::string> pairs;
    for (const WebFormField& field : form) pairs.push_back(Url::Escape(field.Name) + "=" + Url::Escape(field.Value));
    return Strings::Join(pairs, "&");
}

}  // namespace

bool WebTransfer::NamesLoopback(const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    char* part = nullptr;
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        curl_url_get(parsed.get(), CURLUPART_HOST, &part, 0) != CURLUE_OK) {
        return false;
    }
    const std::string host = part;
    curl_free(part);
    in_addr address{};
    return host == "localhost" || host == "[::1]" ||
           (inet_pton(AF_INET, host.c_str(), &address) && IsLoopback(address));
}

WebTransfer::WebTransfer(WebClient::TransferId id, WebRequest request, WebClient::Completion completion)
    : _id(id), _request(std::move(request)), _completion(std::move(completion)), _sentAt(Time::Real()) {}

WebTransfer::~WebTransfer() {
    if (!_handle) return;
    curl_multi_remove_handle(_multi, _handle);
    curl_easy_cleanup(_handle);
    curl_slist_free_all(_headers);
    curl_mime_free(_multipart);
}

WebTransfer& WebTransfer::Of(CURL* handle) {
    void* transfer = nullptr;
    curl_easy_getinfo(handle, CURLINFO_PRIVATE, &transfer);
    return *static_cast<WebTransfer*>(transfer);
}

void WebTransfer::Start(CURLM* multi, bool loopbackOnly) {
    _request.Url = Url::EscapeIllegal(_request.Url);
    if (loopbackOnly && !NamesLoopback(_request.Url)) return End(CURLE_COULDNT_CONNECT);
    _multi = multi;
    _handle = curl_easy_init();
    if (!_handle) return End(CURLE_FAILED_INIT);

    const curl_write_callback onHeader = [](char* data, size_t, size_t size, void* self) {
        static_cast<WebTransfer*>(self)->ReceiveHeader({data, size});
        return static_cast<WebTransfer*>(self)->_ended ? 0 : size;
    };
    const curl_write_callback onChunk = [](char* data, size_t, size_t size, void* self) {
        static_cast<WebTransfer*>(self)->ReceiveChunk({data, size});
        return static_cast<WebTransfer*>(self)->_ended ? 0 : size;
    };
    curl_easy_setopt(_handle, CURLOPT_PRIVATE, this);
    curl_easy_setopt(_handle, CURLOPT_HEADERFUNCTION, onHeader);
    curl_easy_setopt(_handle, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(_handle, CURLOPT_WRITEFUNCTION, onChunk);
    curl_easy_setopt(_handle, CURLOPT_WRITEDATA, this);

    SetConnectionOptions(loopbackOnly);
    SetHeaders();
    SetBody();
    curl_multi_add_handle(_multi, _handle);
}

void WebTransfer::SetConnectionOptions(bool loopbackOnly) {
    curl_easy_setopt(_handle, CURLOPT_URL, _request.Url.c_str());
    curl_easy_setopt(_handle, CURLOPT_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(_handle, CURLOPT_REDIR_PROTOCOLS_STR, Url::IsHttps(_request.Url) ? "https" : kProtocols);
    curl_easy_setopt(_handle, CURLOPT_FOLLOWLOCATION, _request.FollowRedirects ? 1L : 0L);
    curl_easy_setopt(_handle, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(_handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(_handle, CURLOPT_SSL_VERIFYHOST, 2L);
    // This build of the library would parse every file of the system's folder of authorities, the bundle among
    // them, which takes three frames; the bundle alone holds the same ones and takes less than one.
    curl_easy_setopt(_handle, CURLOPT_CAINFO, AuthoritiesBundle().c_str());
    curl_easy_setopt(_handle, CURLOPT_CAPATH, nullptr);
    curl_easy_setopt(_handle, CURLOPT_BUFFERSIZE, _request.ReceiveBufferSize);
    // Otherwise ending a transfer would wait for a name lookup that hangs, and the frame with it.
    curl_easy_setopt(_handle, CURLOPT_QUICK_EXIT, 1L);
    if (NamesLoopback(_request.Url)) curl_easy_setopt(_handle, CURLOPT_PROXY, "");
    if (loopbackOnly) curl_easy_setopt(_handle, CURLOPT_OPENSOCKETFUNCTION, OpenLoopbackSocket);
}

void WebTransfer::SetHeaders() {
    // Without this a large body waits a second for a go-ahead that many servers never send.
    _headers = curl_slist_append(_headers, "Expect:");
    for (const WebHeader& header : _request.Headers) {
        const std::string line = header.Name + ": " + header.Value;
        _headers = curl_slist_append(_headers, line.substr(0, line.find_first_of("\r\n")).c_str());
    }
    curl_easy_setopt(_handle, CURLOPT_HTTPHEADER, _headers);
}

void WebTransfer::SetBody() {
    if (std::ranges::any_of(_request.Form, &WebFormField::IsBinary)) return SetMultipartForm();
    if (!_request.Form.empty()) _request.Body = UrlEncoded(_request.Form);
    if (!_request.Body) return;
    curl_easy_setopt(_handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.Body->size()));
    curl_easy_setopt(_handle, CURLOPT_POSTFIELDS, _request.Body->data());
}

void WebTransfer::SetMultipartForm() {
    _multipart = curl_mime_init(_handle);
    for (const WebFormField& field : _request.Form) {
        curl_mimepart* part = curl_mime_addpart(_multipart);
        curl_mime_name(part, field.Name.c_str());
        curl_mime_data(part, field.Value.data(), field.Value.size());
        if (field.IsBinary) curl_mime_filename(part, (field.Name + ".dat").c_str());
    }
    curl_easy_setopt(_handle, CURLOPT_MIMEPOST, _multipart);
}

void WebTransfer::ReceiveHeader(std::string_view line) {
    const auto takeUntil = [&](char mark) {
        const std::string_view piece = line.substr(0, line.find(mark));
        line.remove_prefix(std::min(piece.size() + 1, line.size()));
        return piece;
    };
    if (line.starts_with("HTTP/")) {
        // Each step of a redirect starts afresh.
        _response.Headers.clear();
        takeUntil(' ');
        _response.Status = Strings::Parse<int>(takeUntil(' ')).value_or(0);
        _response.StatusMessage = Strings::TrimAscii(line);
    } else if (Strings::Contains(line, ":")) {
        const std::string_view name = takeUntil(':');
        _response.Headers.push_back({std::string(name), std::string(Strings::TrimAscii(line))});
    }
    // Headers that never end must not fill the memory either.
    if (_response.Headers.size() > kMaxHeaders) End(WebResult::Error, "The reply has too many headers");
}

void WebTransfer::ReceiveChunk(std::string_view chunk) {
    if (_ended || chunk.empty()) return;
    if (_request.OnChunk) {
        bool wanted = false;
        Logger::Guard([&] { wanted = _request.OnChunk(_response, chunk); });
        if (!wanted) End(WebResult::Aborted, "The receiver refused the reply");
    } else if (_response.Body.size() + chunk.size() > _request.MaxReplySize) {
        End(WebResult::Error, "The reply is too large");
    } else {
        _response.Body += chunk;
    }
}

void WebTransfer::End(WebResult result, std::string error) {
    if (std::exchange(_ended, true)) return;
    _response.Result = result;
    _response.Error = std::move(error);
}

void WebTransfer::End(CURLcode code) {
    if (code == CURLE_OK) return End(WebResult::Finished, "");
    // The library's only clock is the one on connecting.
    End(code == CURLE_OPERATION_TIMEDOUT ? WebResult::ConnectionTimedOut : WebResult::Error, curl_easy_strerror(code));
}

void WebTransfer::EndIfOverdue() {
    if (_request.Timeout > 0 && Time::Real() - _sentAt >= _request.Timeout) {
        End(WebResult::TimedOut, "The request timed out");
    }
}

void WebTransfer::Complete() const {
    if (_completion) _completion(_response);
}
