#pragma once

#include <cstdint>
#include <iterator>

/// A small generator (SplitMix64) whose draws are the same on every platform, which <random> does not promise.
class Random {
public:
    explicit Random(uint64_t seed) : _state(seed) {}

    /// Everything that decides how a game goes.
    static Random& Gameplay();
    /// Particles and shakes: kept apart, so that a change of look never changes a track.
    static Random& Effects();
    /// Replaces the seed that both drew at launch.
    static void Seed(uint64_t seed);

    /// From 0 to 1, both included.
    float Value();
    /// From `min` up to but not including `max`; `min` when the range is empty.
    int Range(int min, int max);
    /// From `min` to `max`, both included.
    float Range(float min, float max) { return min + (max - min) * Value(); }

    /// One of `items`, which must not be empty.
    template <class Items>
    auto& Pick(Items& items) {
        return items[Range(0, static_cast<int>(std::size(items)))];
    }

private:
    uint64_t Next();

    uint64_t _state;
};
