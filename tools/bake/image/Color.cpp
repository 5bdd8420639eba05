/*
 * Parses a hexadecimal colour into four channels, and fails the statement when the word is
 * anything else.
 */
#include "bake/image/Color.h"

#include <charconv>

#include "bake/source/Statement.h"

namespace bake {

Color ParseColor(const Statement& statement, size_t argument) {
    const std::string& word = statement.Word(argument);
    // Six digits are completed to an opaque colour: ff8000 becomes ff8000ff, read as 255, 128, 0,
    // 255.
    const std::string digits = word.size() == 6 ? word + "ff" : word;
    const char* const end = digits.data() + digits.size();
    uint32_t value = 0;
    if (digits.size() != 8 || std::from_chars(digits.data(), end, value, 16).ptr != end) {
        statement.Fail("'" + word + "' is not a colour (RRGGBB or RRGGBBAA)");
    }
    const auto channel = [value](int shift) { return static_cast<uint8_t>(value >> shift); };
    return {channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace bake
