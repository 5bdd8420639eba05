#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string_view>

/// Tests that are short in an ordinary run, and long under PIMLO_SOAK=1 (see scripts/soak).
namespace Soak {

inline bool IsOn() {
    const char* value = std::getenv("PIMLO_SOAK");
    return value && std::string_view(value) == "1";
}

inline int Count(int ordinary, int soaking) { return IsOn() ? soaking : ordinary; }

/// PIMLO_SEED if set; otherwise fixed in an ordinary run and fresh in a soak. Printed at once, ahead of any crash.
inline uint64_t Seed() {
    const char* given = std::getenv("PIMLO_SEED");
    const unsigned long long seed = given ? std::strtoull(given, nullptr, 10) : IsOn() ? std::random_device()() : 1;
    std::printf("To repeat this run: PIMLO_SEED=%llu\n", seed);
    std::fflush(stdout);
    return seed;
}

}  // namespace Soak
