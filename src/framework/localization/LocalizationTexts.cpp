/*
 * Turns localization keys into the texts the player sees. Localize goes through Expand, which
 * looks the key up with GetVal, replaces "$name" references by recursing through ExpandReferences,
 * and then resolves the escapes. A KeyTrail that lives for one Localize call follows the recursion
 * and stops circles. Plurals, argument lists and time spans are put together from such texts.
 * PrettyPrint works on finished text instead and colors the element words, which
 * BuildSubstitutions localizes once and keeps.
 */
#include <algorithm>

#include "engine/text/Format.h"
#include "engine/text/Strings.h"
#include "engine/text/Unicode.h"
#include "engine/text/Utf8.h"
#include "framework/Debug.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/utils/VelmoraUtils.h"

namespace {

using Replacement = std::pair<std::string_view, std::string_view>;

// The no-break spaces keep French punctuation from starting a line.
constexpr Replacement kEscapes[] = {
    {"\\n", "\n"}, {" ?", "\u00A0?"}, {" !", "\u00A0!"}, {" :", "\u00A0:"}, {"&nbsp;", "\u00A0"},
};

constexpr Replacement kElementColors[] = {
    {"element_wood", "00FF00"},   {"element_fire", "FF0000"},  {"element_water", "00CDE8"},
    {"element_shadow", "FF00FF"}, {"element_light", "FFFF00"},
};

/// Cuts the list "{a,b}" that starts at `open` out of the text.
std::vector<std::string> TakeArguments(std::string& text, size_t open) {
    // Without a closing brace the list runs to the end of the text, which is then cut off at the
    // open brace.
    const size_t close = std::min(text.find('}', open), text.size());
    std::vector<std::string> arguments = Strings::SplitAtAny(text.substr(open + 1, close - open - 1), ",;");
    // An empty last piece is dropped, so "{}" yields no arguments and "{a,}" yields one.
    if (arguments.back().empty()) arguments.pop_back();
    text.erase(open, close - open + 1);
    return arguments;
}

// Decoding first makes letters[0] a whole character, where word[0] could be a single byte of an
// accented letter. One-letter words come back unchanged.
std::string WithCapital(const std::string& word) {
    std::u32string letters = Utf8::Decode(word);
    if (letters.size() >= 2 && Unicode::IsLetter(letters[0])) letters[0] = Unicode::ToUpper(letters[0]);
    return Utf8::Encode(letters);
}

// With factor 2 and offset 0.1, a channel of 0.5 comes to 1.1 and is clamped to 1.
std::string Adjusted(const std::string& hex, float factor, float offset) {
    if (factor == 1 && offset == 0) return hex;
    return VelmoraUtils::RGBToHex(glm::clamp(VelmoraUtils::ParseColor(hex) * factor + offset, 0.0f, 1.0f));
}

// A letter or digit on either side makes the match part of a longer word, so "fire" in "campfire"
// or "firefly" does not count.
bool IsWholeWord(std::string_view text, size_t start, size_t end) {
    return (start == 0 || !Unicode::IsLetterOrDigit(Utf8::Previous(text, start))) &&
           (end == text.size() || !Unicode::IsLetterOrDigit(Utf8::Next(text, end)));
}

void ColorWord(std::string& text, const std::string& word, const std::string& hex) {
    const std::string tagged = Format("<color=#{0}>{1}</color>", hex, word);
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at)) {
        const bool whole = IsWholeWord(text, at, at + word.size());
        if (whole) text.replace(at, word.size(), tagged);
        // The tagged text contains the word itself, so the search must resume behind the whole
        // tag. For "fire" that is 27 characters on; a step of 4 would find the same word again
        // inside its own tag.
        at += whole ? tagged.size() : word.size();
    }
}

}  // namespace

std::string LocalizationManager::GetVal(std::string_view key) const {
    const auto found = _localizer.find(Unicode::ToLower(key));
    if (found != _localizer.end()) return found->second;
    // Before the texts have loaded every key would look missing, so nothing is recorded then.
    if (!_localizer.empty()) _missingKeys.emplace(key);
    return std::string(key);
}

std::string LocalizationManager::Localize(std::string_view key) const {
    KeyTrail trail;
    return Expand(key, trail);
}

std::string LocalizationManager::Expand(std::string_view key, KeyTrail& trail) const {
    std::string text = GetVal(key);
    if (Strings::Contains(text, "$")) {
        std::string lowered = Unicode::ToLower(key);
        // The trail holds the keys whose references are being expanded right now. If a refers to b
        // and b back to a, the second visit to a ends here and yields the bare key.
        if (std::ranges::count(trail, lowered) > 0) {
            Debug::LogError(
                ::Format("Texts refer to each other in a circle: {0}, {1}", Strings::Join(trail, ", "), lowered));
            return std::string(key);
        }
        trail.push_back(std::move(lowered));
        text = ExpandReferences(std::move(text), trail);
        // Taken off again, so that a second reference to the same key beside this one is not
        // mistaken for a circle.
        trail.pop_back();
    }
    for (const auto& [escape, meaning] : kEscapes) text = Strings::ReplaceAll(text, escape, meaning);
    return text;
}

std::string LocalizationManager::ExpandReferences(std::string text, KeyTrail& trail) const {
    if (!_regex) _regex.emplace(R"(\$[\w]+)");
    // Counted first, so that what a reference expands to can't prolong the work.
    int remaining = 0;
    for (auto match = _regex->Find(text); match; match = _regex->Find(text, match->Offset + match->Length)) ++remaining;

    for (auto match = _regex->Find(text); match && remaining > 0; match = _regex->Find(text), --remaining) {
        std::string replacement = Expand(text.substr(match->Offset + 1, match->Length - 1), trail);
        // The index may equal the size when the reference ends the text; std::string then yields a
        // null character. TakeArguments erases only from here on, so the offset and length of the
        // match stay valid for the replacement below.
        if (const size_t end = match->Offset + match->Length; text[end] == '{') {
            replacement = FormatWith(replacement, TakeArguments(text, end));
        }
        text.replace(match->Offset, match->Length, replacement);
    }
    return text;
}

// Zero, one and negative amounts take the singular.
std::string LocalizationManager::Localize(std::string_view key, int amount) const {
    return amount > 1 ? LocalizePlural(key) : Localize(key);
}

std::vector<std::optional<std::string>> LocalizationManager::Localize(
    std::span<const std::optional<std::string>> keys) const {
    std::vector<std::optional<std::string>> texts;
    // An absent key gives an absent text, so both lists match index by index.
    for (const auto& key : keys) texts.push_back(key ? std::optional(Localize(*key)) : std::nullopt);
    return texts;
}

// For "coin" this looks up "coin_plural"; without such an entry, the singular text gets an "s"
// appended.
std::string LocalizationManager::LocalizePlural(std::string_view key) const {
    const auto found = _localizer.find(Unicode::ToLower(key) + "_plural");
    return found == _localizer.end() ? Localize(key) + "s" : found->second;
}

std::string LocalizationManager::Format(std::string_view key, const std::vector<std::string>& argumentKeys) const {
    std::vector<std::string> arguments;
    for (const std::string& argumentKey : argumentKeys) arguments.push_back(Localize(argumentKey));
    return FormatWith(Localize(key), arguments);
}

// Shows the largest unit present and the next smaller one; anything below is dropped, so 1 day, 5
// hours and 30 minutes shows days and hours.
std::string LocalizationManager::LocalizeTime(TimeSpan span, bool shortTime, bool lowPrecision) const {
    const auto unit = [&](const std::string& name, int count) {
        // Only the long form tells singular from plural: 1 takes "long_time_day" and 2 takes
        // "long_time_days".
        const std::string key = shortTime ? "short_time_" + name : "long_time_" + name + (count < 2 ? "" : "s");
        return ::Format(Localize(key), count);
    };
    const auto unitIfAny = [&](const std::string& name, int count) { return count == 0 ? "" : unit(name, count); };
    const auto join = [&](std::string_view key, const std::string& larger, const std::string& smaller) {
        return std::string(Unicode::Trim(::Format(Localize(key), larger, smaller)));
    };

    const int seconds = span.Seconds();
    if (span.Days() > 0) return join("time_dh", unit("day", span.Days()), unitIfAny("hour", span.Hours()));
    if (span.Hours() > 0) return join("time_hm", unit("hour", span.Hours()), unitIfAny("min", span.Minutes()));
    if (span.Minutes() > 0) {
        return join("time_ms", unit("min", span.Minutes()), unitIfAny("sec", lowPrecision ? 0 : seconds));
    }
    // Zero still shows as a count of seconds, while negative seconds leave the text empty.
    return join("time_ms", seconds < 0 ? "" : unit("sec", seconds), "");
}

void LocalizationManager::BuildSubstitutions() {
    for (const auto& [key, hex] : kElementColors) {
        const std::string word = Localize(key);
        // ColorWord can't take an empty word: it would match everywhere without moving the search
        // on.
        if (word.empty()) continue;
        _substitutions.emplace_back(word, hex);
        // Listing the same spelling twice would color it twice, since the brackets of a tag count
        // as word boundaries.
        if (const std::string capital = WithCapital(word); capital != word) _substitutions.emplace_back(capital, hex);
    }
}

std::string LocalizationManager::PrettyPrint(std::string text, float colorFactor, float colorOffset) {
    if (_substitutions.empty()) BuildSubstitutions();
    for (const auto& [word, hex] : _substitutions) ColorWord(text, word, Adjusted(hex, colorFactor, colorOffset));
    return text;
}

// Raises the first letter after white space or punctuation and leaves the others as they are:
// "fire-proof hat" becomes "Fire-Proof Hat".
std::string LocalizationManager::AutoCaps(std::string_view text) {
    std::u32string characters = Utf8::Decode(text);
    bool startsWord = true;
    for (char32_t& character : characters) {
        if (startsWord && Unicode::IsLower(character)) character = Unicode::ToUpper(character);
        startsWord = Unicode::IsWhiteSpace(character) || Unicode::IsPunctuation(character);
    }
    return Utf8::Encode(characters);
}
