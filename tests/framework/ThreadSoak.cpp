/*
 * Puts CallbackInvoker and SecureValue under load from several threads at once. Worker threads
 * send or write while the checks count what arrives out of place or torn, and the workers are
 * joined before the final counts are read.
 */
#include <atomic>
#include <thread>

#include "framework/CallbackInvoker.h"
#include "framework/SecureValue.h"
#include "support/FrameworkTest.h"
#include "support/Soak.h"

// scripts/soak runs these under ThreadSanitizer.
namespace {

using ThreadSoak = FrameworkTest;

constexpr int kThreads = 4;

TEST_F(ThreadSoak, CallbacksFromOtherThreadsRunOnceEachAndInOrderOnTheMainThread) {
    const int count = Soak::Count(2000, 100'000);
    CallbackInvoker& invoker = CallbackInvoker::Instance();
    const auto mainThread = std::this_thread::get_id();
    // For each sender, the number expected next, which is also how many have arrived.
    std::array<int, kThreads> arrived{};
    int misplaced = 0;

    std::vector<std::jthread> senders;
    for (int& next : arrived) {
        const auto receive = [&](const std::any& number) {
            // The increment stands before the ||, so it happens for each callback. Plain integers
            // suffice as long as callbacks run on the main thread alone.
            misplaced += std::any_cast<int>(number) != next++ || std::this_thread::get_id() != mainThread;
        };
        senders.emplace_back([&, receive] {
            for (int number = 0; number < count; ++number) invoker.InvokeCallback(receive, number);
        });
    }
    // A delayed callback that queues an instant one takes both locks.
    for (int frame = 0; frame < count / 10; ++frame) {
        invoker.InvokeCallback([&](const std::any&) { invoker.InvokeCallback([](const std::any&) {}); }, {}, 0.0f);
        RunFrames();
    }
    // Destroying the threads joins them, and one more frame delivers what they queued last.
    senders.clear();
    RunFrames();

    EXPECT_EQ(misplaced, 0);
    for (const int total : arrived) EXPECT_EQ(total, count);
}

TEST_F(ThreadSoak, ASecureValueIsNeverSeenHalfWritten) {
    const int count = Soak::Count(2000, 100'000);
    SecureValue<std::string> shared = std::string(100, 'a');
    std::atomic<int> torn = 0;
    std::vector<std::jthread> users;
    for (char letter = 'a'; letter < 'a' + kThreads; ++letter) {
        // The copy is a wrapper of its own over the same value, so SetValue on it changes what
        // shared reads.
        users.emplace_back([&, letter, copy = shared]() mutable {
            for (int i = 0; i < count; ++i) {
                copy.SetValue(std::string(100 + i % 50, letter));
                const std::string seen = shared.ToString();
                // A whole text has 100 to 149 characters, all the same letter. The length is
                // tested first, so seen[0] exists.
                torn += seen.size() < 100 || seen.find_first_not_of(seen[0]) != std::string::npos;
            }
        });
    }
    users.clear();
    EXPECT_EQ(torn, 0);
}

}  // namespace
