#include <cstdio>
#include <fstream>
#include <memory>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <malloc.h>
#include <unistd.h>

#include "engine/core/Heap.h"
#include "support/EngineTest.h"

namespace {

/// Resident pages, in bytes, as the system counts them.
long ResidentBytes() {
    long size = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

/// The bytes in use in the main thread's heap, by the allocator's own report.
long MainHeapInUse() {
    char* text = nullptr;
    std::size_t length = 0;
    FILE* report = open_memstream(&text, &length);
    if (!report) return -1;
    const bool written = malloc_info(0, report) == 0;
    std::fclose(report);
    const std::string xml(text, length);
    std::free(text);
    if (!written) return -1;

    // The first heap listed is the main thread's; its free chunks are listed as totals before its size, and the totals
    // of all heaps follow the last one.
    const std::string main = xml.substr(0, xml.find("</heap>"));
    long free = 0, current = -1;
    const std::regex total(R"re(<total type="(?:fast|rest)" count="\d+" size="(\d+)"/>)re");
    for (std::sregex_iterator it(main.begin(), main.end(), total), end; it != end; ++it) free += std::stol((*it)[1]);
    const std::regex size(R"re(<system type="current" size="(\d+)"/>)re");
    if (std::smatch found; std::regex_search(main, found, size)) current = std::stol(found[1]);
    return current < 0 ? -1 : current - free;
}

TEST(HeapTest, AnotherThreadAllocatesFromTheMainHeap) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__) || !defined(__GLIBC__)
    GTEST_SKIP() << "these blocks belong to another allocator";
#endif
    Heap::ShareOneHeap();
    const long before = MainHeapInUse();
    ASSERT_GE(before, 0);

    constexpr long kMade = 16L << 20;
    constexpr std::size_t kBlock = 4096;
    std::vector<std::unique_ptr<char[]>> blocks;
    std::thread([&blocks] {
        for (long made = 0; made < kMade; made += kBlock) blocks.push_back(std::make_unique<char[]>(kBlock));
    }).join();
    EXPECT_GE(MainHeapInUse() - before, kMade);
}

constexpr long kPeak = 32L << 20;

/// Leaves a freed peak as a hole in the heap, under a block that lives on, so that the heap cannot shrink by itself.
std::unique_ptr<char[]> LeaveAHole() {
    // Small enough for the heap itself, rather than pages of their own.
    constexpr std::size_t kBlock = 4096;
    std::vector<std::unique_ptr<char[]>> peak;
    for (long made = 0; made < kPeak; made += kBlock) peak.push_back(std::make_unique<char[]>(kBlock));
    auto survivor = std::make_unique<char[]>(kBlock);
    peak.clear();
    peak.shrink_to_fit();
    return survivor;
}

TEST(HeapTest, APeakThatWasFreedUnderALiveBlockGoesBackToTheSystem) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__) || !defined(__GLIBC__)
    GTEST_SKIP() << "these pages belong to another allocator";
#endif
    const auto survivor = LeaveAHole();
    const long held = ResidentBytes();

    Heap::GiveBackFreePages();
    EXPECT_LT(ResidentBytes(), held - kPeak / 2);
}

using HeapDuringPlayTest = EngineTest;

TEST_F(HeapDuringPlayTest, FreedPagesGoBackWithinSecondsWhileTheFramesRunOnOneScreen) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__) || !defined(__GLIBC__)
    GTEST_SKIP() << "these pages belong to another allocator";
#endif
    // Not once only: a long run churns the heap all the way.
    for (int pass = 0; pass < 3; ++pass) {
        const auto survivor = LeaveAHole();
        const long held = ResidentBytes();
        RunFor(6);
        EXPECT_LT(ResidentBytes(), held - kPeak / 2) << "pass " << pass;
    }
}

}  // namespace
