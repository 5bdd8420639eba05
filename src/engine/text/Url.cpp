/*
 * Percent-encodes text and tells addresses by their scheme. Both escapes run the same byte loop
 * and differ in the marks they keep: "%20" stays as it is in EscapeIllegal, which keeps "%", and
 * becomes "%2520" in Escape.
 */
#include "engine/text/Url.h"

#include <fmt/core.h>
#include <strings.h>

namespace Url {
namespace {

bool IsAsciiLetterOrDigit(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

std::string EscapeAllBut(std::string_view text, std::string_view keptMarks) {
    std::string escaped;
    for (const char c : text) {
        if (IsAsciiLetterOrDigit(c) || keptMarks.find(c) != std::string_view::npos) {
            escaped += c;
        } else {
            // Each byte of a character is escaped by itself: "é" becomes "%C3%A9". The cast keeps
            // a signed char from printing as a negative number.
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return escaped;
}

bool HasScheme(std::string_view address, std::string_view scheme) {
    // The size is checked first, because a view has no terminator to stop the comparison.
    return address.size() >= scheme.size() && strncasecmp(address.data(), scheme.data(), scheme.size()) == 0;
}

}  // namespace

std::string Escape(std::string_view value) { return EscapeAllBut(value, "-._~"); }
std::string EscapeIllegal(std::string_view address) { return EscapeAllBut(address, "-._~:/?#[]@!$&'()*+,;=%"); }

bool IsWeb(std::string_view address) { return HasScheme(address, "http://") || IsHttps(address); }
bool IsHttps(std::string_view address) { return HasScheme(address, "https://"); }
bool IsMail(std::string_view address) { return HasScheme(address, "mailto:"); }

}  // namespace Url
