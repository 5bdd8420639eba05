#pragma once

#include <array>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "framework/lexicon/LexWord.h"

namespace Wordvane {

/// A lexicon file that is cut short, or does not match its own counts.
class LexiconError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A word list for word games: a compact trie of the letters A to Z, with scores.
class LexIndex {
public:
    static constexpr size_t kAlphabetSize = 26;
    /// How often each letter occurs, in the order in which the letters first did.
    using LetterCounts = std::vector<std::pair<char, int>>;

    // A load that throws leaves the index as it was.
    /// A packaged resource, compressed with bzip2.
    void LoadResource(const std::string& resourceName);
    void LoadFile(const std::string& path);
    void Load(std::string_view bytes);

    bool IsAWord(std::string_view word) const;
    /// Throws std::out_of_range for anything but A to Z.
    int LetterScore(char letter) const { return _points.at(static_cast<size_t>(letter - 'A')); }
    int WordScore(std::string_view word) const;
    /// The shortest start of the text that reaches the score.
    std::string TrimForScore(std::string_view text, int targetScore) const;

    /// Weighted by frequency.
    char RandomLetter() const;
    std::optional<std::string> RandomWordFromScore(int lower, int higher) const;
    /// Fewer than `letterCount` letters, from which up to `wordCount` random words can each be spelled.
    std::string CombineWordsIntoLetters(int letterCount, int wordCount, int lowerScore, int higherScore,
                                        int firstWordScore) const;

    static LetterCounts WordComposition(std::string_view word);
    /// The larger count of each letter.
    static LetterCounts WordCombine(LetterCounts a, const LetterCounts& b);
    static int TotalLetters(const LetterCounts& counts);

private:
    class Parser;

    const LexNode* FindChild(const LexNode& node, char firstLetter) const;

    std::array<int, kAlphabetSize> _points{};
    std::array<int, kAlphabetSize> _occurences{};
    int64_t _totalOccurences = 0;
    /// The root comes first.
    std::vector<LexNode> _nodes;
    /// Sorted by score.
    std::vector<LexWord> _words;
    /// Node indexes; each node's children are one slice.
    std::vector<int> _childrensList;
};

}  // namespace Wordvane
