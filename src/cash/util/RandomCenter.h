#pragma once

#include <string>
#include <vector>

#include "cash/CSingleton.h"
#include "engine/core/Random.h"

/// The payment layer's chance. It is apart from the game's, whose seed may be known and must not be disturbed.
class RandomCenter : public CSingleton<RandomCenter> {
public:
    RandomCenter();

    void InitState(int seed) { _random = Random(seed); }
    float GetRandom() { return _random.Value(); }
    float GetFloatRange(float min, float max) { return _random.Range(min, max); }
    /// `max` is excluded.
    int GetIntRange(int min, int max) { return _random.Range(min, max); }
    /// `count` different numbers from `min` up to `max`; the whole range in order when it holds no more than that.
    std::vector<int> GetRandomList(int min, int max, int count);
    std::string GetText(std::string_view alphabet, int length);

private:
    Random _random;
};
