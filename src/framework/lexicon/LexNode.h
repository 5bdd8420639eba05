#pragma once

#include <bit>
#include <cstdint>
#include <span>
#include <string>

namespace Wordvane {

/// Up to five letters of the trie, and where its children are.
class LexNode {
public:
    static constexpr int kMaxLetters = 5;
    /// Indexes are kept in 24 bits.
    static constexpr int kIndexBits = 24;
    static constexpr uint32_t kIndexMask = (1u << kIndexBits) - 1;
    static constexpr int kNoParent = -1;

    int parent = kNoParent;

    int LettersCount() const { return (static_cast<int>(std::bit_width(_lettersAndWordFlags)) + kBits - 1) / kBits; }
    char GetLetter(int i) const { return static_cast<char>('A' - 1 + (Group(i) & kLetterMask)); }
    /// Whether a word ends at letter `i`.
    bool IsAWord(int i) const { return (Group(i) & kWordFlag) != 0; }

    std::string LettersString() const {
        std::string letters;
        for (int i = 0; i < LettersCount(); ++i) letters += GetLetter(i);
        return letters;
    }

    void EncodeLetters(int count, int start, std::span<const char> letters, std::span<const bool> wordFlags) {
        _lettersAndWordFlags = 0;
        for (int i = 0; i < count; ++i) {
            const uint32_t group = (letters[start + i] - 'A' + 1) | (wordFlags[start + i] ? kWordFlag : 0);
            _lettersAndWordFlags |= group << (i * kBits);
        }
    }

    uint32_t ChildrenCount() const { return _childrenCountAndIndex >> kIndexBits; }
    uint32_t ChildrenIndex() const { return _childrenCountAndIndex & kIndexMask; }
    void SetChildrenCount(uint32_t count) { SetChildren(count, ChildrenIndex()); }
    void SetChildrenIndex(uint32_t index) { SetChildren(ChildrenCount(), index); }
    void SetChildren(uint32_t count, uint32_t index) {
        _childrenCountAndIndex = count << kIndexBits | (index & kIndexMask);
    }

private:
    // Each letter is a group of six bits, the first lowest: 1 to 26, and above it the word flag.
    static constexpr int kBits = 6;
    static constexpr uint32_t kLetterMask = 0x1F;
    static constexpr uint32_t kWordFlag = 0x20;

    uint32_t Group(int i) const { return _lettersAndWordFlags >> (i * kBits); }

    uint32_t _lettersAndWordFlags = 0;
    uint32_t _childrenCountAndIndex = 0;
};

static_assert(sizeof(LexNode) == 12);

}  // namespace Wordvane
