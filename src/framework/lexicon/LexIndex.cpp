/*
 * Answers word-game questions from a loaded trie: whether a word exists, what it scores, and which
 * random letters or words fit a wanted score. Checking a word walks down from the root through
 * slices of _childrensList, while drawing one starts at an entry of _words and climbs the parent
 * links. This relies on the root being node 0 and on _words being sorted by score.
 */
#include "framework/lexicon/LexIndex.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Random.h"
#include "engine/text/Unicode.h"

namespace Wordvane {
namespace {

// Adds an unseen letter with a count of 0. The reference points into the vector, so use it before
// another letter is added.
int& CountOf(LexIndex::LetterCounts& counts, char letter) {
    const auto found = std::ranges::find(counts, letter, &std::pair<char, int>::first);
    return (found == counts.end() ? counts.emplace_back(letter, 0) : *found).second;
}

}  // namespace

bool LexIndex::IsAWord(std::string_view word) const {
    if (_nodes.empty()) return false;
    // The root's own letter stands before every word.
    const LexNode* node = _nodes.data();
    int matched = 1;
    for (const char letter : Unicode::ToUpper(word)) {
        if (matched == node->LettersCount()) {
            node = FindChild(*node, letter);
            matched = 0;
        }
        if (!node || node->GetLetter(matched++) != letter) return false;
    }
    // Matching every letter is not enough, since the text may be only the start of longer words.
    return node->IsAWord(matched - 1);
}

const LexNode* LexIndex::FindChild(const LexNode& node, char firstLetter) const {
    for (const int child : std::span(_childrensList).subspan(node.ChildrenIndex(), node.ChildrenCount())) {
        if (_nodes[child].GetLetter(0) == firstLetter) return &_nodes[child];
    }
    return nullptr;
}

int LexIndex::WordScore(std::string_view word) const {
    int64_t score = 0;
    for (const char letter : Unicode::ToUpper(word)) score += LetterScore(letter);
    return static_cast<int>(score);
}

// Expects capitals, as LetterScore throws for anything else and nothing is converted here. With A
// worth 1 and B worth 3, "ABA" cut for 4 gives "AB"; a score that is never reached gives the whole
// text.
std::string LexIndex::TrimForScore(std::string_view text, int targetScore) const {
    size_t length = 0;
    for (int64_t score = 0; length < text.size();) {
        score += LetterScore(text[length++]);
        if (score >= targetScore) break;
    }
    return std::string(text.substr(0, length));
}

char LexIndex::RandomLetter() const {
    const auto target =
        static_cast<int64_t>(double{Random::Gameplay().Value()} * static_cast<double>(_totalOccurences));
    int64_t sum = 0;
    for (size_t i = 0; i < kAlphabetSize; ++i) {
        sum += _occurences[i];
        // With 3 A's and 1 B, targets 0 to 2 give A and 3 gives B. An index without occurrences
        // falls through to 'Z'.
        if (sum > target) return static_cast<char>('A' + i);
    }
    return 'Z';
}

std::optional<std::string> LexIndex::RandomWordFromScore(int lower, int higher) const {
    const auto first = std::ranges::lower_bound(_words, lower, {}, &LexWord::score);
    const auto end = std::ranges::upper_bound(_words, higher, {}, &LexWord::score);
    // Scores are kept only up to 255, so a lower bound above that finds nothing, as does a
    // reversed range.
    if (first >= end) return std::nullopt;

    const LexWord word = first[Random::Gameplay().Range(0, static_cast<int>(end - first))];
    std::string text;
    // The word may end in the middle of its last node.
    size_t letters = word.letter() + 1;
    // Climbs from the last node to the root, so each part goes in front: an ending node "SHIP"
    // with place 0 gives "S", and its parent "CAT" then makes "CATS".
    for (int at = word.index(); at != LexNode::kNoParent; at = _nodes[at].parent, letters = std::string::npos) {
        std::string part = _nodes[at].LettersString().substr(0, letters);
        // The root's first letter only stands for the start.
        if (_nodes[at].parent == LexNode::kNoParent) part.erase(0, 1);
        text.insert(0, part);
    }
    return text;
}

std::string LexIndex::CombineWordsIntoLetters(int letterCount, int wordCount, int lowerScore, int higherScore,
                                              int firstWordScore) const {
    LetterCounts counts;
    for (int i = 0; i < wordCount; ++i) {
        const auto word = i == 0 && firstWordScore != 0 ? RandomWordFromScore(firstWordScore, firstWordScore)
                                                        : RandomWordFromScore(lowerScore, higherScore);
        if (!word) continue;
        LetterCounts combined = WordCombine(counts, WordComposition(*word));
        // A word that would reach the limit is dropped, yet still uses up its turn. With a limit
        // of 7, at most six letters come back.
        if (TotalLetters(combined) >= letterCount) continue;
        std::puts((*word + " Merged").c_str());
        counts = std::move(combined);
    }

    std::string letters;
    for (const auto& [letter, count] : counts) letters.append(count, letter);
    return letters;
}

LexIndex::LetterCounts LexIndex::WordComposition(std::string_view word) {
    LetterCounts counts;
    for (const char letter : word) ++CountOf(counts, letter);
    return counts;
}

LexIndex::LetterCounts LexIndex::WordCombine(LetterCounts a, const LetterCounts& b) {
    for (const auto& [letter, count] : b) {
        int& combined = CountOf(a, letter);
        // Words share letters: BEE and BED together need one B, two E's and one D, so four letters
        // and not six.
        combined = std::max(combined, count);
    }
    return a;
}

int LexIndex::TotalLetters(const LetterCounts& counts) {
    int total = 0;
    for (const auto& [letter, count] : counts) total += count;
    return total;
}

}  // namespace Wordvane
