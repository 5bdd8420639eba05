#pragma once

#include "engine/core/Bytes.h"
#include "engine/core/Random.h"

/// Damages a sound input in a few random places: by bytes, and in JSON also by whole values, so that many results
/// still parse and reach the code behind the parser.
class Mutator {
public:
    explicit Mutator(uint64_t seed) : _random(seed) {}

    Bytes Mutate(Bytes input);

private:
    void DamageBytes(Bytes& input);
    void ReplaceJsonValue(Bytes& input);
    size_t Below(size_t end) { return static_cast<size_t>(_random.Range(0, static_cast<int>(end))); }

    Random _random;
};
