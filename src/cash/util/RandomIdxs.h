#pragma once

#include <numeric>

#include "cash/util/RandomCenter.h"

/// Deals the indices of a list in random order, each once.
class RandomIdxs {
public:
    void Reset(int count) {
        ranIdxs.resize(count);
        std::iota(ranIdxs.begin(), ranIdxs.end(), 0);
    }

    /// Throws when all have been dealt.
    int GetValue() {
        const int place = RandomCenter::Instance().GetIntRange(0, static_cast<int>(ranIdxs.size()));
        const int value = ranIdxs.at(place);
        ranIdxs.erase(ranIdxs.begin() + place);
        return value;
    }

private:
    std::vector<int> ranIdxs;
};
