/*
 * Runs an engine around each test and gathers its log in a list that the test owns, so lines from
 * before a relaunch are still there at the end. Frames move the manual clock first, then update
 * the engine and end the frame.
 */
#include "support/EngineTest.h"

#include <cmath>
#include <mutex>
#include <thread>

#include <fmt/core.h>

#include "engine/core/Random.h"

class EngineTest::Recorder final : public LogSink {
public:
    explicit Recorder(std::vector<LogLine>& lines) : _lines(lines) {}

    void Write(LogLevel level, std::string_view text) override {
        const std::scoped_lock lock(_mutex);
        _lines.push_back({level, std::string(text)});
    }

private:
    std::mutex _mutex;
    std::vector<LogLine>& _lines;
};

EngineTest::EngineTest() { Launch(ManualClock::kDefaultDate); }

EngineTest::~EngineTest() {
    // Shut down before the log is read, so that errors logged on the way out count too.
    Engine.reset();
    for (const LogLine& line : Log) {
        if (line.Level >= LogLevel::Error) ADD_FAILURE() << "Logged: " << line.Text;
    }
}

void EngineTest::Launch(int64_t unixSeconds) {
    Engine.emplace(std::make_unique<FakeHost>(Device, Data.Path()), std::make_unique<ManualClock>(unixSeconds),
                   std::make_unique<Recorder>(Log));
    // Seeded at each launch, so a relaunch starts the same random sequence again.
    Random::Seed(1);
}

void EngineTest::Relaunch() {
    // Read before the reset, while the engine still has its clock. The fraction is dropped and a
    // second added, so time never goes back: 10.7 becomes 11.
    const int64_t now = TestClock().UnixMicroseconds() / 1'000'000;
    Engine.reset();
    Launch(now + 1);
}

void EngineTest::RunFrames(int count, double frameSeconds) {
    for (int i = 0; i < count; ++i) {
        TestClock().Advance(frameSeconds);
        Engine->Update();
        Engine->EndFrame();
    }
}

// Rounded, since a quotient just under 6 would be cut to 5 frames.
void EngineTest::RunFor(double seconds) { RunFrames(static_cast<int>(std::lround(seconds / kFrame))); }

bool EngineTest::RunUntil(const std::function<bool()>& done, double timeoutSeconds) {
    // The condition is tested before the timeout, so one met by the last frame still counts.
    for (const SystemClock real; !done(); RunFrames()) {
        if (real.Seconds() > timeoutSeconds) return false;
        std::this_thread::sleep_for(std::chrono::duration<double>(kFrame));
    }
    return true;
}

int EngineTest::TakeLogged(std::string_view text) {
    const auto holdsText = [&](const LogLine& line) { return line.Text.find(text) != std::string::npos; };
    return static_cast<int>(std::erase_if(Log, holdsText));
}

testing::AssertionResult Near(Vec3 actual, Vec3 expected, float tolerance) {
    // A NaN distance fails this comparison and is reported as a difference.
    if (glm::distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << fmt::format("({}, {}, {}) is not ({}, {}, {})", actual.x, actual.y, actual.z,
                                                      expected.x, expected.y, expected.z);
}
