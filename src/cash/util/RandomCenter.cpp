/*
 * Seeds the payment layer's generator from the cryptographic source, and draws distinct numbers
 * and random text with it.
 */
#include "cash/util/RandomCenter.h"

#include <algorithm>
#include <cstring>

#include "engine/crypto/Crypto.h"

namespace {

uint64_t SecureSeed() {
    uint64_t seed = 0;
    std::memcpy(&seed, Crypto::RandomBytes(sizeof seed).data(), sizeof seed);
    return seed;
}

}  // namespace

RandomCenter::RandomCenter() : _random(SecureSeed()) {}

std::vector<int> RandomCenter::GetRandomList(int min, int max, int count) {
    constexpr int kMaxDraws = 100'000;
    std::vector<int> list;
    if (max - min <= count) {
        for (int number = min; number < max; ++number) list.push_back(number);
        return list;
    }
    // A number already in the list is drawn again, so a range barely wider than the count may take
    // many draws. The cap ends them, and the list may then be shorter than asked.
    for (int draws = 0; std::ssize(list) < count && draws < kMaxDraws; ++draws) {
        const int number = GetIntRange(min, max);
        if (std::ranges::find(list, number) == list.end()) list.push_back(number);
    }
    return list;
}

std::string RandomCenter::GetText(std::string_view alphabet, int length) {
    std::string text;
    for (int i = 0; i < length; ++i) text += _random.Pick(alphabet);
    return text;
}
