#include <filesystem>
#include <future>
#include <thread>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include "engine/core/Bytes.h"
#include "journeys/Journey.h"
#include "journeys/RemoteControl.h"
#include "support/Pictures.h"
#include "support/VirtualDisplay.h"

using namespace std::chrono_literals;
using testing::HasSubstr;

namespace {

/// Runs the real program.
class ProgramJourney : public Journey {
protected:
    struct Outcome {
        int Status;
        std::string Printed, Logged;
    };

    /// The colour of a point on a button's face, and where that is, from the screen's centre.
    struct Landmark {
        int X, Y;
        Color32 Colour;
    };

    static std::string Program() { return std::filesystem::read_symlink("/proc/self/exe").replace_filename("pimlo"); }

    /// The time limit ends a game that a failed test has left running.
    Outcome Run(const std::string& arguments, const std::string& environment = "",
                const std::string& program = Program()) const {
        const int status =
            std::system(fmt::format("env -u SDL_VIDEODRIVER -u WAYLAND_DISPLAY LANG=C XDG_DATA_HOME='{0}' {1} timeout "
                                    "60 " PIMLO_EMULATOR " '{2}' {3} >'{0}/out' 2>'{0}/log'",
                                    Home.Path(), environment, program, arguments)
                            .c_str());
        return {WEXITSTATUS(status), ReadFile(Home / "out").value(), ReadFile(Home / "log").value()};
    }

    /// Learns from the driver how a button looks at rest.
    Landmark Spot(std::string_view name) {
        constexpr int kAboveTheLabel = 24;
        Game().Wait(1);
        const DriverState::Button button = *State().FindButton(name);
        const Bitmap picture = Game().Screenshot();
        const glm::ivec2 point = Vec2(button.X, button.Y) * Vec2(Options.Width, Options.Height) - Vec2(kAboveTheLabel);
        return {point.x - Options.Width / 2, point.y - Options.Height / 2, picture.At(point.x, point.y)};
    }

    static bool Appears(const RemoteControl& remote, const Landmark& landmark, std::chrono::seconds patience) {
        for (auto waited = 0ms; waited < patience; waited += 50ms) {
            if (Shows(landmark.Colour, remote.Pixel(landmark.X, landmark.Y))) return true;
            std::this_thread::sleep_for(50ms);
        }
        return false;
    }

    TempFolder Home;
};

TEST_F(ProgramJourney, TheRealWindowTakesARealKeyAndARealClick) {
    LaunchAsRegular();
    const Landmark home = Spot("Options");
    Game().Back();
    const Landmark yes = Spot("Yes");

    const VirtualDisplay display;
    RemoteControl remote;
    auto game = std::async(std::launch::async, [&] { return Run("", "ALSOFT_DRIVERS=none"); });
    ASSERT_TRUE(Appears(remote, home, 40s));
    // The first key may come while the screen is still arriving.
    bool asksToQuit = false;
    for (int tries = 0; tries < 3 && !asksToQuit; ++tries) {
        std::this_thread::sleep_for(500ms);
        remote.Press("Escape");
        asksToQuit = Appears(remote, yes, 5s);
    }
    ASSERT_TRUE(asksToQuit);
    std::this_thread::sleep_for(500ms);
    remote.Click(yes.X, yes.Y);

    const Outcome outcome = game.get();
    EXPECT_EQ(outcome.Status, 0) << outcome.Logged;
    EXPECT_THAT(outcome.Logged, HasSubstr("No sound"));
    EXPECT_TRUE(std::filesystem::exists(Home / "pimlo/Registry.wtf"));
}

TEST_F(ProgramJourney, WhatStopsALaunchIsToldInOneLine) {
    Launch();
    const VirtualDisplay display;
    std::filesystem::create_directory(Home / "bin");
    std::filesystem::copy_file(Program(), Home / "bin/pimlo");

    const struct {
        std::string Arguments, Environment, Program, Told;
    } cases[] = {
        {"--fast", "", Program(), "--fast"},
        {"--settings " + Home / "absent.json", "", Program(), "absent.json"},
        {"--settings " + Home.Write("broken.json", "{"), "", Program(), "broken.json"},
        {"--settings " + Home.Write("unknown.json", R"({"speed": "11"})"), "", Program(), "speed"},
        {"--settings " + Home.Write("open.json", R"({"secretKey": ""})"), "", Program(), "\"secretKey\""},
        {"--settings " + Home.Write("cut.json", R"({"secretKey": "a\u0000b"})"), "", Program(), "\"secretKey\""},
        {"--data-dir " + Data.Path(), "", Program(), "Another copy"},
        {"--data-dir " + Home / "broken.json/saves", "", Program(), "--data-dir"},
        {"", "DISPLAY=", Program(), "No display"},
        {"", "MESA_GLES_VERSION_OVERRIDE=2.0", Program(), "OpenGL ES 3"},
        {"", "", Home / "bin/pimlo", "is missing"},
    };
    for (const auto& [arguments, environment, program, told] : cases) {
        const Outcome outcome = Run(arguments, environment, program);
        EXPECT_THAT(outcome.Status, testing::AnyOf(1, 2)) << told;
        EXPECT_THAT(outcome.Logged, HasSubstr(told));
        EXPECT_EQ(std::ranges::count(outcome.Logged, '\n'), 1) << outcome.Logged;
    }

    EXPECT_THAT(Run("--help").Printed, HasSubstr("--data-dir"));
    EXPECT_THAT(Run("--version").Printed, testing::StartsWith("Pimlo 1."));
}

}  // namespace
