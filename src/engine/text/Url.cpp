#include "engine/text/Url.h"

#include <charconv>

#include <fmt/core.h>

#include "engine/text/Unicode.h"

namespace Url {
namespace {

bool IsAsciiLetterOrDigit(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

std::string EscapeAllBut(std::string_view text, std::string_view keptMarks) {
    std::string escaped;
    for (const char c : text) {
        if (IsAsciiLetterOrDigit(c) || keptMarks.find(c) != std::string_view::npos) {
            escaped += c;
        } else {
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return escaped;
}

}  // namespace

std::string Escape(std::string_view value) { return EscapeAllBut(value, "-._~"); }
std::string EscapeIllegal(std::string_view address) { return EscapeAllBut(address, "-._~:/?#[]@!$&'()*+,;=%"); }

std::string Unescape(std::string_view text) {
    constexpr size_t kDigits = 2;
    constexpr int kHexadecimal = 16;
    std::string plain;
    for (size_t at = 0; at < text.size(); ++at) {
        const char* digits = text.data() + at + 1;
        unsigned char byte = 0;
        const bool escaped = text[at] == '%' && at + kDigits < text.size() &&
                             std::from_chars(digits, digits + kDigits, byte, kHexadecimal).ptr == digits + kDigits;
        plain += escaped ? static_cast<char>(byte) : text[at];
        if (escaped) at += kDigits;
    }
    return plain;
}

bool IsWeb(std::string_view address) {
    const size_t end = address.find("://");
    const std::string scheme = Unicode::ToLower(address.substr(0, end));
    return end != address.npos && (scheme == "http" || scheme == "https");
}

}  // namespace Url
