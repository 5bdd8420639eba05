#pragma once

#include <string>
#include <string_view>

namespace Url {

/// Percent-encodes a query value or a path piece: everything but letters, digits and "-._~".
std::string Escape(std::string_view value);
/// Percent-encodes only what no address may hold (blanks, control and non-ASCII bytes, quotes, angle brackets and
/// the like), and so leaves its delimiters and existing escapes alone.
std::string EscapeIllegal(std::string_view address);
// Schemes match in any case.
/// An http or https address.
bool IsWeb(std::string_view address);
bool IsHttps(std::string_view address);
bool IsMail(std::string_view address);

}  // namespace Url
