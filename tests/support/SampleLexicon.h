#pragma once

#include <string>

/// A lexicon file of AT (2 points), CAT (5), CATNAPPER (11) and COT (5). C is worth 3 and any other letter 1;
/// only A and Z occur, three to one.
namespace SampleLexicon {

constexpr char kWord = '\xC0';
constexpr char kLast = '\x20';

constexpr char Letter(char letter, int flags = 0) { return static_cast<char>((letter - 'A') | flags); }
constexpr char Children(int count) { return static_cast<char>(0x80 | count); }

inline std::string File(const std::string& trie, int nodes, int words, int zPoints = 1) {
    std::string file = "\5title";
    const auto add = [&](int number) {
        for (int shift = 0; shift < 32; shift += 8) file += static_cast<char>(number >> shift);
    };
    for (char letter = 'A'; letter <= 'Z'; ++letter) add(letter == 'C' ? 3 : letter == 'Z' ? zPoints : 1);
    for (char letter = 'A'; letter <= 'Z'; ++letter) add(letter == 'A' ? 3 : letter == 'Z' ? 1 : 0);
    for (const int number : {nodes, 0, 0, words}) add(number);
    return file + trie;
}

// clang-format off
inline const std::string kTrie{
    Letter('A'), Children(2),
        Letter('A'), Letter('T', kWord | kLast),
        Letter('C'), Children(2),
            Letter('A'), Letter('T', kWord), Letter('N'), Letter('A'), Letter('P'),
                Letter('P'), Letter('E'), Letter('R', kWord | kLast),
            Letter('O'), Letter('T', kWord | kLast)};
// clang-format on

inline std::string File() { return File(kTrie, 6, 4); }

}  // namespace SampleLexicon
