#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>

#include "engine/text/EnumNames.h"

/// How a command ended. Every failure, a time-out included, is reported as `Error` with a coded text.
enum class RequestResultType { Success, Error, TimeOut, TimeSyncError };

constexpr auto EnumNames(RequestResultType) { return std::array{"Success", "Error", "TimeOut", "TimeSyncError"}; }

/// `response` holds a shared pointer to the reply's record, or nothing.
using CommandResultDelegate =
    std::function<void(const std::any& response, RequestResultType status, const std::string& error)>;
using SimpleResultDelegate = std::function<void(RequestResultType status, const std::string& error)>;

/// Null when the response is missing or is another kind of record.
template <class T>
std::shared_ptr<T> ResponseAs(const std::any& response) {
    const auto* record = std::any_cast<std::shared_ptr<T>>(&response);
    return record ? *record : nullptr;
}
