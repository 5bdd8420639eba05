#pragma once

#include <algorithm>

#include "framework/lexicon/LexNode.h"

namespace Wordvane {

/// A word's score, which stops at 255, the node that holds its last letter, and where in that node it is.
class LexWord {
public:
    static constexpr uint32_t kHighestScore = 255;

    int score() const { return static_cast<int>(_ScoreIndex >> LexNode::kIndexBits); }
    int index() const { return static_cast<int>(_ScoreIndex & LexNode::kIndexMask); }
    /// The last letter's place in its node.
    int letter() const { return _letter; }
    void SetScore(uint32_t score) { SetScoreAndIndex(score, index()); }
    void SetIndex(uint32_t index) { SetScoreAndIndex(score(), index); }
    void SetLetter(int letter) { _letter = static_cast<uint8_t>(letter); }

    void SetScoreAndIndex(uint32_t score, uint32_t nodeIndex) {
        _ScoreIndex = std::min(score, kHighestScore) << LexNode::kIndexBits | (nodeIndex & LexNode::kIndexMask);
    }

    bool operator<(const LexWord& other) const { return score() < other.score(); }

private:
    uint32_t _ScoreIndex = 0;
    // The score alone cannot tell where the word ends: letters may be worth nothing.
    uint8_t _letter = 0;
};

}  // namespace Wordvane
