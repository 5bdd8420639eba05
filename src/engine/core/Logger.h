#pragma once

#include <exception>
#include <stdexcept>
#include <string_view>

enum class LogLevel { Info, Warning, Error, Exception };

/// Where log lines end up. Without one installed as a service they go to standard error.
class LogSink {
public:
    virtual ~LogSink() = default;
    /// May be called from any thread.
    virtual void Write(LogLevel level, std::string_view text) = 0;
};

/// The engine's log.
namespace Logger {

void Info(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);
void Exception(const std::exception& error);

/// Writes to standard error. `<color=...>` tags become colour on a terminal and are dropped elsewhere.
void Print(LogLevel level, std::string_view text);

/// Calls foreign code: what it throws is logged, and the frame goes on.
template <class Action>
void Guard(Action&& action) noexcept {
    try {
        action();
    } catch (const std::exception& error) {
        Exception(error);
    } catch (...) {
        Exception(std::runtime_error("A throw of an unknown type"));
    }
}

}  // namespace Logger
