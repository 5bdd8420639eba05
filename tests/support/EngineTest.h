#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Runtime.h"
#include "engine/scene/Scene.h"
#include "support/FakeHost.h"
#include "support/TempFolder.h"

/// A launched engine with an empty scene, a manual clock and a fixed seed.
/// The test fails on any logged error or exception that it has not taken.
class EngineTest : public testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;

    struct LogLine {
        LogLevel Level;
        std::string Text;
    };

    EngineTest();
    ~EngineTest() override;

    /// Quits and launches again on the same device, data folder and calendar.
    void Relaunch();

    void RunFrames(int count = 1, double frameSeconds = kFrame);
    void RunFor(double seconds);
    /// Runs frames at real pace, for what waits on a server. False when `done` did not hold in time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& done, double timeoutSeconds = 20);

    ManualClock& TestClock() { return static_cast<ManualClock&>(Services::Get<Clock>()); }

    /// Removes the log lines that hold `text` and says how many there were.
    int TakeLogged(std::string_view text);

    TempFolder Data;
    FakeDevice Device;
    std::vector<LogLine> Log;
    std::optional<Runtime> Engine;

private:
    class Recorder;

    void Launch(int64_t unixSeconds);
};

/// For `EXPECT_TRUE`: equal but for rounding, and printed when not.
testing::AssertionResult Near(Vec3 actual, Vec3 expected, float tolerance = 0.001f);
