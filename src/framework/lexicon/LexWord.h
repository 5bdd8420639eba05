#pragma once

#include "framework/lexicon/LexNode.h"

namespace Wordvane {

/// A word's score, which wraps above 255, and the node that holds its last letter.
class LexWord {
public:
    int score() const { return static_cast<int>(_ScoreIndex >> LexNode::kIndexBits); }
    int index() const { return static_cast<int>(_ScoreIndex & LexNode::kIndexMask); }
    void SetScore(uint32_t score) { SetScoreAndIndex(score, index()); }
    void SetIndex(uint32_t index) { SetScoreAndIndex(score(), index); }

    void SetScoreAndIndex(uint32_t score, uint32_t nodeIndex) {
        _ScoreIndex = score << LexNode::kIndexBits | (nodeIndex & LexNode::kIndexMask);
    }

    bool operator<(const LexWord& other) const { return score() < other.score(); }

private:
    uint32_t _ScoreIndex = 0;
};

}  // namespace Wordvane
