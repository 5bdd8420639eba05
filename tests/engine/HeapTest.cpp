#include <fstream>
#include <memory>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/core/Heap.h"

namespace {

/// Resident pages, in bytes, as the system counts them.
long ResidentBytes() {
    long size = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

TEST(HeapTest, APeakThatWasFreedUnderALiveBlockGoesBackToTheSystem) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__) || !defined(__GLIBC__)
    GTEST_SKIP() << "these pages belong to another allocator";
#endif
    constexpr long kPeak = 32L << 20;
    // Small enough for the heap itself, rather than pages of their own.
    constexpr std::size_t kBlock = 4096;
    std::vector<std::unique_ptr<char[]>> peak;
    for (long made = 0; made < kPeak; made += kBlock) peak.push_back(std::make_unique<char[]>(kBlock));
    // It outlives the peak and lies above it, so that the freed peak is a hole rather than the heap's top.
    const auto survivor = std::make_unique<char[]>(kBlock);
    peak.clear();
    peak.shrink_to_fit();
    const long held = ResidentBytes();

    Heap::GiveBackFreePages();
    EXPECT_LT(ResidentBytes(), held - kPeak / 2);
}

}  // namespace
