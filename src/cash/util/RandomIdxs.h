#pragma once

#include <numeric>

#include "cash/util/RandomCenter.h"

/// Deals the indices of a list in random order, each once.
class RandomIdxs {
public:
    void Reset(int count) {
        _ranIdxs.resize(count);
        std::iota(_ranIdxs.begin(), _ranIdxs.end(), 0);
    }

    /// Throws when all have been dealt.
    int GetValue() {
        const int place = RandomCenter::Instance().GetIntRange(0, static_cast<int>(_ranIdxs.size()));
        const int value = _ranIdxs.at(place);
        _ranIdxs.erase(_ranIdxs.begin() + place);
        return value;
    }

private:
    std::vector<int> _ranIdxs;
};
