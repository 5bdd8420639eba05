#pragma once

#include "engine/net/WebRequest.h"
#include "engine/text/EnumNames.h"
#include "engine/text/Format.h"

/// How both payment clients judge and describe the end of a transfer.
namespace HTTPHelper {

inline bool IsAnswered(const WebResponse& response) { return response.Result == WebResult::Finished; }

inline bool IsSuccess(const WebResponse& response) {
    constexpr int kNotModified = 304;
    return response.IsSuccess() || (IsAnswered(response) && response.Status == kNotModified);
}

inline std::string ToRequestErrorString(const WebResponse& response) {
    return Format("result={0}, error={1}", NameOf(response.Result),
                  response.Error.empty() ? "No Exception" : response.Error);
}

inline std::string ToHTTPResponseErrorString(const WebResponse& response) {
    return Format("Request Successfully, but server error. Status Code: {0}-{1}, Text: {2}", response.Status,
                  response.StatusMessage, response.Body);
}

}  // namespace HTTPHelper
