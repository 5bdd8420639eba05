#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct WebHeader {
    std::string Name;
    std::string Value;
};

struct WebFormField {
    std::string Name;
    std::string Value;
    /// Sent as a file, which makes the whole form multipart.
    bool IsBinary = false;
};

/// How a transfer ended. `Finished` means that a whole reply arrived, whatever its status.
enum class WebResult { Finished, Error, Aborted, ConnectionTimedOut, TimedOut };

constexpr auto EnumNames(WebResult) {
    return std::to_array({"Finished", "Error", "Aborted", "ConnectionTimedOut", "TimedOut"});
}

/// What came back, or as much of it as did.
struct WebResponse {
    WebResult Result = WebResult::Error;
    /// Why it is not `Finished`.
    std::string Error;
    int Status = 0;
    std::string StatusMessage;
    std::vector<WebHeader> Headers;
    std::string Body;

    /// Finished, with a status of 2xx.
    bool IsSuccess() const { return Result == WebResult::Finished && Status / 100 == 2; }
    /// The value of a header, its name in any case; empty if there is none.
    std::string_view Header(std::string_view name) const;
};

/// An HTTP or HTTPS request: a POST when it has a body or a form, otherwise a GET.
struct WebRequest {
    std::string Url;
    std::vector<WebHeader> Headers;
    std::optional<std::string> Body;
    std::vector<WebFormField> Form;
    /// For the whole transfer, in seconds of the engine's real time; 0 for none.
    float Timeout = 0;
    bool FollowRedirects = true;
    /// A longer reply ends as an error, unless `OnChunk` takes it.
    size_t MaxReplySize = size_t{16} << 20;
    /// The most that is read at a time, in bytes.
    long ReceiveBufferSize = 16 << 10;
    /// Takes the reply piece by piece in place of `WebResponse::Body`; false aborts the transfer.
    std::function<bool(const WebResponse& head, std::string_view chunk)> OnChunk;
};
