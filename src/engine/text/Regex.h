#pragma once

#include <memory>
#include <optional>
#include <string_view>

/// A regular expression over UTF-8 text; `\w` and `\d` know every script. Immutable, so it may be a constant.
class Regex {
public:
    /// In bytes.
    struct Match {
        size_t Offset;
        size_t Length;
    };

    /// Throws std::invalid_argument for a bad pattern.
    explicit Regex(std::string_view pattern);

    /// The first match at or after the byte offset `from`.
    std::optional<Match> Find(std::string_view text, size_t from = 0) const;
    bool IsMatch(std::string_view text) const { return Find(text).has_value(); }

private:
    struct Compiled;
    std::shared_ptr<const Compiled> _compiled;
};
