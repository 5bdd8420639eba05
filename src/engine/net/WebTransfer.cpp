/*
 * Takes one request through curl, from the check of its address to the call of its completion.
 * `Start` sets up a handle and adds it to the client's set, after which curl calls back into the
 * object with pieces of the reply. Those callbacks hold a plain pointer to the object, so it must
 * stay at its address as long as the handle lives. The various ways to finish meet in `End`, which
 * records the first result and sets `_ended`. The callbacks read that flag to make curl stop, and
 * the client reads it to know when to call `Complete`.
 */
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
// The library's own words for it.
constexpr const char* kNoConnection = "Couldn't connect to server";

bool IsLoopback(in_addr address) { return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET; }

/// Stops a redirect from leading off the machine.
curl_socket_t OpenLoopbackSocket(void*, curlsocktype, curl_sockaddr* target) {
    // Curl passes the address it is about to connect to, after any name lookup, so a host name
    // that resolves to another machine is refused as well.
    const void* address = &target->addr;
    const bool loopback = target->family == AF_INET6
                              ? IN6_IS_ADDR_LOOPBACK(&static_cast<const sockaddr_in6*>(address)->sin6_addr)
                              : IsLoopback(static_cast<const sockaddr_in*>(address)->sin_addr);
    // `CURL_SOCKET_BAD` makes the connection fail. Child processes do not inherit the socket,
    // thanks to `SOCK_CLOEXEC`.
    return loopback ? socket(target->family, target->socktype | SOCK_CLOEXEC, target->protocol) : CURL_SOCKET_BAD;
}

// The fields a=1 and b=2 become "a=1&b=2". Names and values are escaped before the joining marks
// go in.
std::string UrlEncoded(const std::vector<WebFormField>& form) {
    std::vector<std::string> pairs;
    for (const WebFormField& field : form) pairs.push_back(Url::Escape(field.Name) + "=" + Url::Escape(field.Value));
    return Strings::Join(pairs, "&");
}

}  // namespace

bool WebTransfer::NamesLoopback(std::string_view url) {
    const size_t schemeEnd = url.find("://");
    if (!Url::IsWeb(url) || schemeEnd == std::string_view::npos) return false;
    const std::string_view rest = url.substr(schemeEnd + 3);
    const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    // The host and at most a plain port: a name before an "@", a backslash or an escape could make the host another
    // one than it seems, and makes the address not count.
    const bool isIpv6 = authority.starts_with('[');
    // An IPv6 host has colons of its own, so it ends at its bracket: "[::1]:80" gives "[::1]" and
    // ":80".
    const size_t hostEnd = isIpv6 ? authority.find(']') : authority.find(':');
    if (isIpv6 && hostEnd == std::string_view::npos) return false;
    const std::string_view host = authority.substr(0, isIpv6 ? hostEnd + 1 : hostEnd);
    const std::string_view port = authority.substr(host.size());
    const bool portIsPlain = port.empty() || (port.size() >= 2 && port.size() <= 6 && port[0] == ':' &&
                                              port.find_first_not_of("0123456789", 1) == std::string_view::npos);
    if (!portIsPlain) return false;
    in_addr address{};
    // The names must match exactly, case included. `inet_pton` takes just the full dotted form, so
    // "127.1" does not count, and it needs the copy because a view has no terminating null.
    return host == "localhost" || host == "[::1]" ||
           (inet_pton(AF_INET, std::string(host).c_str(), &address) == 1 && IsLoopback(address));
}

// The clock for `Timeout` starts here, so time spent waiting for the library counts too.
WebTransfer::WebTransfer(WebClient::TransferId id, WebRequest request, WebClient::Completion completion)
    : _id(id), _request(std::move(request)), _completion(std::move(completion)), _sentAt(Time::Real()) {}

// The handle leaves the set before it is freed, and the header list and the form go last because
// the handle refers to them. Without a handle neither was ever made.
WebTransfer::~WebTransfer() {
    if (!_handle) return;
    _curl->MultiRemoveHandle(_curl->Multi, _handle);
    _curl->EasyCleanup(_handle);
    _curl->SlistFreeAll(_headers);
    _curl->MimeFree(_multipart);
}

// Reads back the pointer that `Start` stored. A handle on which storing it failed never joins the
// set, so curl does not report it here.
WebTransfer& WebTransfer::Of(const CurlLibrary& curl, CURL* handle) {
    void* transfer = nullptr;
    curl.EasyGetinfo(handle, CURLINFO_PRIVATE, &transfer);
    return *static_cast<WebTransfer*>(transfer);
}

// Called at every poll and again by `Start`; `_admitted` keeps the address from being escaped
// twice. The check runs on the escaped text, the same that curl gets later.
void WebTransfer::Admit(bool loopbackOnly) {
    if (!IsWaiting() || _admitted) return;
    _admitted = true;
    _request.Url = Url::EscapeIllegal(_request.Url);
    if (loopbackOnly && !NamesLoopback(_request.Url)) End(WebResult::Error, kNoConnection);
}

// `EasySetopt` is variadic and converts nothing, so the value must already have the type that the
// option expects: `1L` rather than `1` for a long. After a failure the remaining options are still
// set, but the first error stands.
template <class Value>
void WebTransfer::Set(CURLoption option, Value value) {
    // An option that did not take, such as the protocols allowed, must not leave the request to go out without it.
    if (const CURLcode code = _curl->EasySetopt(_handle, option, value); code != CURLE_OK) {
        End(WebResult::Error, std::string("The request could not be set up: ") + _curl->EasyStrerror(code));
    }
}

void WebTransfer::Start(const CurlLibrary& curl, bool loopbackOnly, const std::string& authorities) {
    Admit(loopbackOnly);
    if (!IsWaiting()) return;
    // Must be set before the first `End` with a curl code, which looks up its message through this
    // pointer.
    _curl = &curl;
    _handle = curl.EasyInit();
    if (!_handle) return End(CURLE_FAILED_INIT);

    // The lambdas capture nothing and are stored as plain function pointers, the only form that
    // curl can call. Returning fewer bytes than were given makes it break off the transfer, which
    // is how an `End` inside a callback takes effect.
    const curl_write_callback onHeader = [](char* data, size_t, size_t size, void* self) {
        static_cast<WebTransfer*>(self)->ReceiveHeader({data, size});
        return static_cast<WebTransfer*>(self)->_ended ? 0 : size;
    };
    const curl_write_callback onChunk = [](char* data, size_t, size_t size, void* self) {
        static_cast<WebTransfer*>(self)->ReceiveChunk({data, size});
        return static_cast<WebTransfer*>(self)->_ended ? 0 : size;
    };
    Set(CURLOPT_PRIVATE, this);
    Set(CURLOPT_HEADERFUNCTION, onHeader);
    Set(CURLOPT_HEADERDATA, this);
    Set(CURLOPT_WRITEFUNCTION, onChunk);
    Set(CURLOPT_WRITEDATA, this);

    SetConnectionOptions(loopbackOnly, authorities);
    SetHeaders();
    SetBody();
    // A handle with a failed option is never added to the set, so nothing is sent; the destructor
    // frees it.
    if (_ended) return;
    if (const CURLMcode code = curl.MultiAddHandle(curl.Multi, _handle); code != CURLM_OK) {
        End(WebResult::Error, std::string("The request could not be started: ") + _curl->MultiStrerror(code));
    }
}

void WebTransfer::SetConnectionOptions(bool loopbackOnly, const std::string& authorities) {
    Set(CURLOPT_URL, _request.Url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, kProtocols);
    // A request that began on HTTPS may not be redirected to plain HTTP.
    Set(CURLOPT_REDIR_PROTOCOLS_STR, Url::IsHttps(_request.Url) ? "https" : kProtocols);
    Set(CURLOPT_FOLLOWLOCATION, _request.FollowRedirects ? 1L : 0L);
    Set(CURLOPT_MAXREDIRS, kMaxRedirects);
    // The first checks the certificate's chain, the second that it was issued for this host.
    // `WebClient::IsPrivate` counts on both.
    Set(CURLOPT_SSL_VERIFYPEER, 1L);
    Set(CURLOPT_SSL_VERIFYHOST, 2L);
    // This build of the library would parse every file of the system's folder of authorities, the bundle among
    // them, which takes three frames; the bundle alone holds the same ones and takes less than one.
    const bool ownAuthorities = !authorities.empty();
    // The two sources exclude each other: a null path clears the library's built-in default, so
    // with an own folder the system's bundle is not trusted as well.
    Set(CURLOPT_CAINFO, ownAuthorities ? nullptr : _curl->AuthoritiesBundle.c_str());
    Set(CURLOPT_CAPATH, ownAuthorities ? authorities.c_str() : nullptr);
    Set(CURLOPT_BUFFERSIZE, _request.ReceiveBufferSize);
    // Otherwise ending a transfer would wait for a name lookup that hangs, and the frame with it.
    Set(CURLOPT_QUICK_EXIT, 1L);
    // An empty string turns off proxies, including those named by environment variables, which
    // could not reach this machine's own loopback address.
    if (NamesLoopback(_request.Url)) Set(CURLOPT_PROXY, "");
    if (loopbackOnly) Set(CURLOPT_OPENSOCKETFUNCTION, OpenLoopbackSocket);
}

void WebTransfer::SetHeaders() {
    const auto add = [&](const std::string& line) {
        // On failure the list is left as it was, still ours to free.
        curl_slist* longer = _curl->SlistAppend(_headers, line.c_str());
        if (!longer) return End(WebResult::Error, "The request's headers could not be set up");
        _headers = longer;
    };
    // Without this a large body waits a second for a go-ahead that many servers never send.
    add("Expect:");
    for (const WebHeader& header : _request.Headers) {
        const std::string line = header.Name + ": " + header.Value;
        // Cut at the first line break, which would otherwise begin another header: the value
        // "a\r\nX: b" is sent as "a".
        add(line.substr(0, line.find_first_of("\r\n")));
    }
    // Curl keeps the pointer and not a copy, so the list has to live as long as the handle.
    Set(CURLOPT_HTTPHEADER, _headers);
}

// A form takes precedence over `Body`. An empty `Body` that is present still makes a POST, of zero
// bytes; with neither, the request stays a GET.
void WebTransfer::SetBody() {
    if (std::ranges::any_of(_request.Form, &WebFormField::IsBinary)) return SetMultipartForm();
    if (!_request.Form.empty()) _request.Body = UrlEncoded(_request.Form);
    if (!_request.Body) return;
    // The size is given explicitly because the body may contain null bytes. Curl reads the bytes
    // from where they are, which is why an encoded form is stored in `_request.Body` first.
    Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.Body->size()));
    Set(CURLOPT_POSTFIELDS, _request.Body->data());
}

void WebTransfer::SetMultipartForm() {
    constexpr const char* kFailed = "The request's form could not be set up";
    _multipart = _curl->MimeInit(_handle);
    if (!_multipart) return End(WebResult::Error, kFailed);
    for (const WebFormField& field : _request.Form) {
        curl_mimepart* part = _curl->MimeAddpart(_multipart);
        // Curl copies the names and the data, so the temporary file name may go at once. That file
        // name is what marks a part as a file: the field "save" is sent as "save.dat".
        if (!part || _curl->MimeName(part, field.Name.c_str()) != CURLE_OK ||
            _curl->MimeData(part, field.Value.data(), field.Value.size()) != CURLE_OK ||
            (field.IsBinary && _curl->MimeFilename(part, (field.Name + ".dat").c_str()) != CURLE_OK)) {
            return End(WebResult::Error, kFailed);
        }
    }
    Set(CURLOPT_MIMEPOST, _multipart);
}

void WebTransfer::ReceiveHeader(std::string_view line) {
    const auto takeUntil = [&](char mark) {
        // Without the mark the piece is the whole line, and the `min` keeps the step past the mark
        // from running over the end.
        const std::string_view piece = line.substr(0, line.find(mark));
        line.remove_prefix(std::min(piece.size() + 1, line.size()));
        return piece;
    };
    if (line.starts_with("HTTP/")) {
        // Each step of a redirect starts afresh.
        _response.Headers.clear();
        // From "HTTP/1.1 404 Not Found" this drops the version, then takes 404 as the status and
        // leaves "Not Found" as the message. A status that is not a number becomes 0.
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
        // Stays false unless the hook answers true, so a hook that gives no answer counts as a
        // refusal.
        bool wanted = false;
        Logger::Guard([&] { wanted = _request.OnChunk(_response, chunk); });
        if (!wanted) End(WebResult::Aborted, "The receiver refused the reply");
    } else if (_response.Body.size() + chunk.size() > _request.MaxReplySize) {
        // The size is checked before the piece is added. With a limit of 10 and 8 bytes held, 2
        // more still fit and 3 end the transfer, leaving the 8 in `Body`.
        End(WebResult::Error, "The reply is too large");
    } else {
        _response.Body += chunk;
    }
}

// Only records the outcome; curl stops at its next callback or when the destructor removes the
// handle. When a receiver refuses a piece, curl reports a write error afterwards, and the result
// remains `Aborted`.
void WebTransfer::End(WebResult result, std::string error) {
    if (std::exchange(_ended, true)) return;
    _response.Result = result;
    _response.Error = std::move(error);
}

// The HTTP status plays no part: a complete 404 reply is `Finished`.
void WebTransfer::End(CURLcode code) {
    if (code == CURLE_OK) return End(WebResult::Finished, "");
    // The library's only clock is the one on connecting.
    End(code == CURLE_OPERATION_TIMEDOUT ? WebResult::ConnectionTimedOut : WebResult::Error, _curl->EasyStrerror(code));
}

// Applies to transfers still waiting for the library too. One sent at 100.0 with a timeout of 5
// ends at the first poll from 105.0 on.
void WebTransfer::EndIfOverdue() {
    if (_request.Timeout > 0 && Time::Real() - _sentAt >= _request.Timeout) {
        End(WebResult::TimedOut, "The request timed out");
    }
}

// The response belongs to this object, which the client destroys right after the call, so a
// completion must copy what it wants to keep.
void WebTransfer::Complete() const {
    if (_completion) _completion(_response);
}
