/*
 * Runs the shared CallbackInvoker and FrameRateController through simulated frames and checks what
 * they leave behind. Callbacks made by Note append a mark to Order, so the string shows both which
 * of them ran and in what sequence. A test queues callbacks, lets frames or game time pass, then
 * compares Order, the captured log or the host's target frame rate.
 */
#include "engine/core/Time.h"
#include "framework/CallbackInvoker.h"
#include "framework/Debug.h"
#include "framework/FrameRateController.h"
#include "support/FrameworkTest.h"

namespace {

class CallbackInvokerTest : public FrameworkTest {
protected:
    CallbackInvoker::EventCallback Note(char mark, const std::function<void()>& then = nullptr) {
        return [this, mark, then](const std::any&) {
            // The mark is added before the follow-up runs, so a callback that throws still shows
            // up in Order.
            Order += mark;
            if (then) then();
        };
    }

    CallbackInvoker& Invoker = CallbackInvoker::Instance();
    std::string Order;
};

TEST_F(CallbackInvokerTest, InstantCallbacksComeFirstAndWhatTheyQueueWaitsAFrame) {
    // A delay of zero still counts as delayed: 'd' is queued first but runs after the instant 'a'
    // and 'b'. Its own zero-delay 'z' fits into the same frame, while the instant 'n' queued by
    // 'a' waits for the next.
    Invoker.InvokeCallback(Note('d', [&] { Invoker.InvokeCallback(Note('z'), {}, 0.0f); }), {}, 0.0f);
    Invoker.InvokeCallback(Note('a', [&] { Invoker.InvokeCallback(Note('n')); }));
    Invoker.InvokeCallback([&](const std::any& param) { Order += std::any_cast<char>(param); }, 'b');
    RunFrames();
    EXPECT_EQ(Order, "abdz");
    RunFrames();
    EXPECT_EQ(Order, "abdzn");
}

TEST_F(CallbackInvokerTest, DelayedCallbacksFollowGameTimeAndTheOrderOfScheduling) {
    Invoker.InvokeCallback(Note('2'), {}, 0.04f);
    Invoker.InvokeCallback(Note('1'), {}, 0.02f);
    Time::SetScale(0);
    RunFor(1);
    EXPECT_EQ(Order, "");
    Time::SetScale(1);
    // One frame of 0.05 s passes both due times, 0.02 and 0.04, so the order of scheduling decides
    // and '2' comes first.
    RunFrames(1, 0.05);
    EXPECT_EQ(Order, "21");
}

TEST_F(CallbackInvokerTest, CancellingDropsOnlyTheDelayedCallbacksOfThatName) {
    Invoker.InvokeCallback(Note('i'), {}, "x");
    Invoker.InvokeCallback(Note('a', [&] { Invoker.CancelScheduledCallback("x"); }), {}, 0.1f, "x");
    Invoker.InvokeCallback(Note('b'), {}, 0.1f, "x");
    Invoker.InvokeCallback(Note('c'), {}, 0.1f, "y");
    Invoker.InvokeCallback(Note('u'), {}, 0.1f);
    Invoker.CancelScheduledCallback("");
    RunFor(1);
    EXPECT_EQ(Order, "iac");
}

TEST_F(CallbackInvokerTest, AFailingCallbackStopsNoOtherAndIsLoggedThroughTheGate) {
    for (const bool gateOpen : {true, false}) {
        Debug::SetEnableDebug(gateOpen);
        Invoker.InvokeCallback(Note('a', [] { throw std::runtime_error("boom"); }));
        Invoker.InvokeCallback(Note('c', [] { throw 7; }), {}, 0.0f);
        Invoker.InvokeCallback(nullptr, {}, 0.0f);
        Invoker.InvokeCallback(Note('b'), {}, 0.0f);
        RunFrames(2);
        EXPECT_EQ(std::exchange(Order, ""), "acb");
        EXPECT_EQ(TakeLogged("unknown type"), gateOpen ? 1 : 0);
        EXPECT_EQ(TakeLogged(""), gateOpen ? 2 : 0);
    }
}

TEST_F(CallbackInvokerTest, TheFrameRateIsHighWhileActivityLasts) {
    FrameRateController& controller = FrameRateController::Instance();
    int& target = Host::Instance().TargetFrameRate;
    RunFrames();
    // 99 is a marker: it survives the next frame only if the controller doesn't write its 30
    // again.
    EXPECT_EQ(std::exchange(target, 99), 30);
    RunFrames();
    EXPECT_EQ(target, 99) << "an unchanged value is not applied again";

    controller.Mode = FrameRateMode::Automatic;
    controller.DeclareActivity(2);
    // The shorter declaration must not cut the longer one: at 1.5 s the rate is still 60, at 2.5 s
    // it is back to 30.
    controller.DeclareActivity(1);
    RunFor(1.5);
    EXPECT_EQ(target, 60);
    RunFor(1);
    EXPECT_EQ(target, 30);
}

}  // namespace
