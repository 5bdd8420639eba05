/*
 * Checks e-mail addresses, strictly by a pattern or loosely by their parts.
 */
#include "cash/util/HelperChars.h"

#include "engine/text/Regex.h"
#include "engine/text/Strings.h"
#include "engine/text/Unicode.h"

namespace HelperFuncs {

bool IsEmailString(std::string_view email) {
    // Built once, at the first call. The host part of the pattern knows only small letters, hence
    // ToLower below.
    static const Regex mailReg(R"(^([0-9A-Za-z\-_\.]+)@([0-9a-z]+\.[a-z]{2,3}(\.[a-z]{2})?)$)");
    return mailReg.IsMatch(Unicode::ToLower(email));
}

bool IsEmailStringOld(std::string_view email) {
    const auto parts = Strings::Split(email, "@");
    // Two parts mean exactly one "@".
    if (parts.size() != 2 || parts[0].empty() || Strings::Contains(email, "..")) return false;
    const std::string& host = parts[1];
    return Strings::Contains(host, ".") && !host.starts_with('.') && !host.ends_with('.');
}

}  // namespace HelperFuncs
