/*
 * Makes one to four random edits to a copy of an input, either to its bytes or to whole JSON
 * values, with one kind for the whole call. The values and pieces put in come from two fixed
 * tables, and every choice is drawn from the one seeded generator, so the same seed and calls
 * repeat the same damage.
 */
#include "soak/Mutator.h"

#include <algorithm>

namespace {

// clang-format off
constexpr std::string_view kAwkwardValues[] = {
    "null", "true", "[]", "{}", "[null]", "[{}]", "0", "-1", "0.5", "3e38", "-3e38", "1e400",
    "2147483647", "-2147483648", "9223372036854775807", "-9223372036854775808",
    R"("")", R"("{9}")", R"("$a{")", R"("../x")", R"("\u0000")", R"("99:99")", R"("1.x")",
    R"("0001-01-01T00:00:00+23:59")", R"("9999-12-31T23:59:59.9999999-23:59")",
};
// clang-format on

constexpr std::string_view kAwkwardPieces[] = {"{",    "}", "$", ";", "\"", "\n", "\xFF\xFF\xFF\x7F", "$game_name{,",
                                               "{1:0}"};

/// Where the JSON value that begins at `start` ends, near enough for the purpose.
size_t EndOfValue(ByteView json, size_t start) {
    int depth = 0;
    bool inString = false;
    for (size_t at = start; at < json.size(); ++at) {
        const char mark = json[at];
        if (mark == '"') inString = !inString;
        if (inString) continue;
        // In {"a":[1,2],"b":3} the value that starts at 5 ends at 10: the comma at 7 is passed
        // over, as it lies at depth 1.
        if (depth == 0 && (mark == ',' || mark == '}' || mark == ']')) return at;
        depth += (mark == '{' || mark == '[') - (mark == '}' || mark == ']');
    }
    return json.size();
}

}  // namespace

Bytes Mutator::Mutate(Bytes input) {
    const bool byValues = input.find("\":") != Bytes::npos && Below(3) > 0;
    // An earlier edit may have emptied the input, and DamageBytes needs at least one byte to
    // index.
    for (size_t edits = 1 + Below(4); edits > 0 && !input.empty(); --edits) {
        byValues ? ReplaceJsonValue(input) : DamageBytes(input);
    }
    return input;
}

void Mutator::DamageBytes(Bytes& input) {
    const size_t at = Below(input.size());
    switch (Below(7)) {
        case 0: input.resize(at); break;
        case 1: input.erase(at, 1 + Below(16)); break;
        case 2: input.insert(at, input.substr(Below(input.size()), 1 + Below(64))); break;
        case 3: input.insert(at, _random.Pick(kAwkwardPieces)); break;
        case 4: input[at] = static_cast<char>(Below(256)); break;
        default: input[at] = static_cast<char>(input[at] ^ (1 << Below(8))); break;
    }
}

void Mutator::ReplaceJsonValue(Bytes& input) {
    // The search starts anywhere, so past the last key it finds nothing and this edit changes
    // nothing.
    const size_t key = input.find("\":", Below(input.size()));
    if (key == Bytes::npos) return;
    const size_t start = key + 2;
    input.replace(start, EndOfValue(input, start) - start, _random.Pick(kAwkwardValues));
}
