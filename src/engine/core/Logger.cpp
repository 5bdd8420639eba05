/*
 * Passes each message to the LogSink service, or prints it to standard error when none is
 * installed. A sink gets the text with its colour tags as written; only Print resolves them, into
 * escape codes on a terminal and into nothing elsewhere.
 */
#include "engine/core/Logger.h"

#include <cstdio>
#include <string>
#include <utility>

#include <unistd.h>

#include "engine/core/Services.h"

namespace {

constexpr std::string_view kOpenTag = "<color=";
constexpr std::string_view kCloseTag = "</color>";
constexpr std::string_view kPlainColor = "\033[0m";
// Bold, for names that the table below lacks.
constexpr std::string_view kOtherColor = "\033[1m";
constexpr std::pair<std::string_view, std::string_view> kTerminalColors[] = {
    {"red", "\033[31m"},  {"green", "\033[32m"},   {"yellow", "\033[33m"}, {"orange", "\033[33m"},
    {"blue", "\033[34m"}, {"magenta", "\033[35m"}, {"cyan", "\033[36m"},
};

std::string_view TerminalColor(std::string_view name) {
    for (const auto& [known, escape] : kTerminalColors) {
        if (known == name) return escape;
    }
    return kOtherColor;
}

std::string ResolveColorTags(std::string_view text, bool terminal) {
    std::string line;
    while (!text.empty()) {
        // An opening tag without its closing bracket is no tag: npos sends it on to be copied as
        // plain text.
        const size_t tagEnd = text.starts_with(kOpenTag) ? text.find('>') : std::string_view::npos;
        if (tagEnd != std::string_view::npos) {
            // For red, the bracket is at 10 and the opening part is 7 long, which leaves 3
            // characters.
            if (terminal) line += TerminalColor(text.substr(kOpenTag.size(), tagEnd - kOpenTag.size()));
            text.remove_prefix(tagEnd + 1);
        } else if (text.starts_with(kCloseTag)) {
            // Goes back to plain text even inside another colour, as no outer colour is
            // remembered.
            if (terminal) line += kPlainColor;
            text.remove_prefix(kCloseTag.size());
        } else {
            // Servers' texts get logged too, and must not be able to steer the terminal.
            line += text.front() == '\033' ? '?' : text.front();
            text.remove_prefix(1);
        }
    }
    return line;
}

void Write(LogLevel level, std::string_view text) {
    if (LogSink* sink = Services::Find<LogSink>()) {
        sink->Write(level, text);
    } else {
        Logger::Print(level, text);
    }
}

}  // namespace

void Logger::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Logger::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Logger::Error(std::string_view text) { Write(LogLevel::Error, text); }
void Logger::Exception(const std::exception& error) { Write(LogLevel::Exception, error.what()); }

void Logger::Print(LogLevel level, std::string_view text) {
    // Indexed by LogLevel, so the order must match the enum's.
    constexpr const char* kPrefixes[] = {"", "warning: ", "error: ", "exception: "};
    const std::string line = kPrefixes[static_cast<int>(level)] + ResolveColorTags(text, isatty(STDERR_FILENO)) + '\n';
    // One write for the whole line keeps lines from several threads apart.
    std::fwrite(line.data(), 1, line.size(), stderr);
}
