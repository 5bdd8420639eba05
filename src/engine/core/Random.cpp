/*
 * Draws from two generators held in one service, seeded from random_device until Seed replaces
 * both.
 */
#include "engine/core/Random.h"

#include <random>

#include "engine/core/Services.h"

namespace {

uint64_t Entropy() {
    std::random_device device;
    return uint64_t{device()} << 32 | device();
}

struct Generators {
    Random Gameplay{Entropy()};
    Random Effects{Entropy()};
};

}  // namespace

Random& Random::Gameplay() { return Services::Get<Generators>().Gameplay; }
Random& Random::Effects() { return Services::Get<Generators>().Effects; }

void Random::Seed(uint64_t seed) {
    // A third generator turns one seed into two, so the streams don't run in step.
    Random seeds(seed);
    Gameplay() = Random(seeds.Next());
    Effects() = Random(seeds.Next());
}

float Random::Value() {
    constexpr float kLargest24Bits = 0xffffff;
    // A float holds 24 bits exactly, so the top 24 over their largest value can reach 1.
    return static_cast<float>(Next() >> 40) / kLargest24Bits;
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // The span can exceed an int, hence 64 bits. From -2 to 3 the count is 5, which gives -2 to 2.
    const auto count = static_cast<uint64_t>(int64_t{max} - min);
    return static_cast<int>(min + static_cast<int64_t>(Next() % count));
}

uint64_t Random::Next() {
    uint64_t bits = _state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}
