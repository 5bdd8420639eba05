/*
 * Starts the built program as a child process through the shell and judges it by its exit status,
 * output and log, while a RemoteControl presses keys, clicks and closes boxes on a VirtualDisplay.
 * Where a test needs the look of a button or a data folder that is already taken, a game launched
 * inside the test process comes first. Runs share the Home folder, which also receives the output
 * and the log, so they must follow one another: each run overwrites those two files. One test
 * calls RunProgram directly instead and catches what the box would show.
 */
#include <filesystem>
#include <future>
#include <regex>
#include <set>
#include <thread>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/Program.h"
#include "engine/core/Bytes.h"
#include "engine/host/DesktopHost.h"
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

    // Resolves the running test binary and swaps its file name, so the program must lie in the
    // same folder as the tests.
    static std::string Program(const char* name = "pimlo") {
        return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
    }

    /// The time limit ends a game that a failed test has left running. An emulated game on a busy machine takes
    /// most of a minute only to show its home screen.
    Outcome Run(const std::string& arguments, const std::string& environment = "",
                const std::string& program = Program()) const {
        const int limit = std::string_view(PIMLO_EMULATOR).empty() ? 60 : 200;
        // The environment argument lands among env's own arguments, so it may hold assignments
        // such as DISPLAY= or a command such as setpriv that then starts timeout. The shell opens
        // out and log itself, before any change of user. The arguments stay unquoted and are split
        // at spaces, while the program's path may contain them.
        const int status =
            std::system(fmt::format("env -u SDL_VIDEODRIVER -u WAYLAND_DISPLAY LANG=C XDG_DATA_HOME='{0}' {1} timeout "
                                    "{4} " PIMLO_EMULATOR " '{2}' {3} >'{0}/out' 2>'{0}/log'",
                                    Home.Path(), environment, program, arguments, limit)
                            .c_str());
        return {WEXITSTATUS(status), ReadFile(Home / "out").value(), ReadFile(Home / "log").value()};
    }

    /// Learns from the driver how a button looks at rest.
    Landmark Spot(std::string_view name) {
        // The sample lies 24 pixels left of and above the button's position. On a 400 by 800
        // screen, a button at (0.5, 0.75) is at (200, 600), so the point is (176, 576) and the
        // result (-24, 176) from the centre.
        constexpr int kAboveTheLabel = 24;
        Game().Wait(1);
        const DriverState::Button button = *State().FindButton(name);
        const Bitmap picture = Game().Screenshot();
        const glm::ivec2 point = Vec2(button.X, button.Y) * Vec2(Options.Width, Options.Height) - Vec2(kAboveTheLabel);
        // RemoteControl counts from the display's centre, so the offsets fit the real window as
        // long as it is centred and has the size in Options.
        return {point.x - Options.Width / 2, point.y - Options.Height / 2, picture.At(point.x, point.y)};
    }

    // Only the sleeps count towards the patience, so 5 s means up to 100 looks and somewhat more
    // real time.
    static bool Appears(const RemoteControl& remote, const Landmark& landmark, std::chrono::seconds patience) {
        for (auto waited = 0ms; waited < patience; waited += 50ms) {
            if (Shows(landmark.Colour, remote.Pixel(landmark.X, landmark.Y))) return true;
            std::this_thread::sleep_for(50ms);
        }
        return false;
    }

    TempFolder Home;
    static constexpr const char* kStopped = "Pimlo could not start";
};

TEST_F(ProgramJourney, TheRealWindowTakesARealKeyAndARealClick) {
    LaunchAsRegular();
    const Landmark home = Spot("Options");
    Game().Back();
    const Landmark yes = Spot("Yes");

    const VirtualDisplay display;
    RemoteControl remote;
    // Declared after the display, the future is destroyed before it, and its destructor waits for
    // the program. A failed assertion therefore keeps the display open until the game ends or
    // reaches its time limit.
    auto game = std::async(std::launch::async, [&] { return Run("", "ALSOFT_DRIVERS=none"); });
    ASSERT_TRUE(Appears(remote, home, 40s));
    // The first key may come while the screen is still arriving.
    bool asksToQuit = false;
    // Pressing stops as soon as the prompt shows, because another Escape would close it again.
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

TEST_F(ProgramJourney, WhatStopsALaunchIsToldInOneLineAndInABox) {
    // This game stays up through the test and holds Data, which the "Another copy" case runs into.
    Launch();
    const VirtualDisplay display;
    RemoteControl remote;
    std::filesystem::create_directory(Home / "bin");
    std::filesystem::copy_file(Program(), Home / "bin/pimlo");

    // A folder that the game may read and not write, also when the tests run as root.
    const std::string unwritable = Home / "unwritable";
    std::filesystem::create_directory(unwritable);
    std::filesystem::permissions(unwritable, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
                                                 std::filesystem::perms::others_read |
                                                 std::filesystem::perms::others_exec);
    std::filesystem::permissions(Home.Path(), std::filesystem::perms::others_read | std::filesystem::perms::others_exec,
                                 std::filesystem::perm_options::add);
    // Root ignores permission bits, so in that case the program runs under another user id. The
    // text goes in as the environment, where env takes it as the command to start.
    const std::string asAnotherUser = geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups" : "";

    // The initialisers run in order, so broken.json is already a plain file when a later case
    // names a folder beneath it.
    const struct {
        std::string Arguments, Environment, Program, Told;
    } cases[] = {
        {"--fast", "", Program(), "--fast"},
        {"--settings " + Home / "absent.json", "", Program(), "absent.json"},
        {"--settings " + Home.Write("broken.json", "{"), "", Program(), "broken.json"},
        {"--settings " + Home.Write("unknown.json", R"({"speed": "11"})"), "", Program(), "speed"},
        {"--settings " + Home.Write("open.json", R"({"secretKey": ""})"), "", Program(), "\"secretKey\""},
        {"--settings " + Home.Write("cut.json", R"({"secretKey": "a\u0000b"})"), "", Program(), "\"secretKey\""},
        {"--settings " + Home.Write("short.json", R"({"payCenterAppSecret": "short"})"), "", Program(),
         "\"payCenterAppSecret\" must have 16, 24 or 32 bytes"},
        {"--data-dir " + Data.Path(), "", Program(), "Another copy"},
        {"--data-dir " + unwritable, asAnotherUser, Program(), "Cannot write to the data folder"},
        {"--data-dir " + Home / "broken.json/saves", "", Program(), "--data-dir"},
        {"", "DISPLAY=", Program(), "No display"},
        {"", "MESA_GLES_VERSION_OVERRIDE=2.0", Program(), "OpenGL ES 3"},
        {"", "", Home / "bin/pimlo", "is missing"},
    };
    for (const auto& [arguments, environment, program, told] : cases) {
        // The box holds the launch until it is closed.
        auto run =
            std::async(std::launch::async, [&, &arguments = arguments, &environment = environment, &program = program] {
                return Run(arguments, environment, program);
            });
        // Gathers window ids instead of counting requests, since a box that is slow to go can be
        // asked again in the next round.
        std::set<unsigned long> boxes;
        while (run.wait_for(50ms) != std::future_status::ready) boxes.merge(remote.CloseWindows(kStopped));
        const Outcome outcome = run.get();
        EXPECT_THAT(outcome.Status, testing::AnyOf(1, 2)) << told;
        EXPECT_THAT(outcome.Logged, HasSubstr(told));
        EXPECT_EQ(std::ranges::count(outcome.Logged, '\n'), 1) << outcome.Logged;
        // Without a display there is nowhere to show a box, so that case must give none and the
        // others exactly one.
        EXPECT_EQ(boxes.size(), environment == "DISPLAY=" ? 0 : 1) << told;
    }

    EXPECT_THAT(Run("--help").Printed, HasSubstr("--data-dir"));
    EXPECT_THAT(Run("--version").Printed, testing::StartsWith("Pimlo 1."));
    EXPECT_THAT(Run("--help", "", Program("pimlo-drive")).Printed, HasSubstr("\n  listen FILE SECONDS "));
}

TEST_F(ProgramJourney, WhatStopsALaunchReachesTheBoxAsItIsPrinted) {
    const DesktopHost otherCopy(Home / "held");
    const std::string file = Home.Write("file", "");
    // A launch that got past the folder would still stop at the settings, before any window.
    const std::string absent = Home / "absent.json";
    const struct {
        std::vector<std::string> Arguments;
        int Status;
        std::string Told;
    } cases[] = {
        {{"--data-dir", Home / "held", "--settings", absent}, 1, "Another copy of the game is using " + Home / "held"},
        {{"--data-dir", file + "/saves", "--settings", absent}, 1, "Cannot use the data folder " + file + "/saves"},
        {{"--fast"}, 2, "--fast"},
    };
    for (const auto& [arguments, status, told] : cases) {
        std::vector<const char*> argv{"pimlo"};
        for (const std::string& argument : arguments) argv.push_back(argument.c_str());
        std::vector<std::pair<std::string, std::string>> shown;
        const auto show = [&](const std::string& title, const std::string& message) {
            shown.emplace_back(title, message);
        };
        EXPECT_EQ(RunProgram(static_cast<int>(argv.size()), argv.data(), show), status) << told;
        ASSERT_EQ(shown.size(), 1) << told;
        EXPECT_EQ(shown[0].first, kStopped);
        EXPECT_THAT(shown[0].second, HasSubstr(told));
    }
}

/// The program that a desktop entry's Exec line starts, unescaped and unquoted as a menu does it.
std::string ExecProgram(const std::string& entry) {
    std::smatch exec;
    // The pattern needs a line break on both sides of the Exec line. Without a match the result is
    // empty, and the caller's check of the prefix fails.
    if (!std::regex_search(entry, exec, std::regex("\nExec=(.*)\n"))) return "";
    // Two layers of escapes come off in turn: first the entry file's, then, in the loop below,
    // those inside the quotes. The text "/a\\$b/pimlo" becomes "/a\$b/pimlo" here and ends as
    // /a$b/pimlo.
    std::string line = std::regex_replace(exec[1].str(), std::regex(R"(\\(.))"), "$1");
    line = std::regex_replace(line, std::regex("%%"), "%");
    if (!line.starts_with('"')) return line.substr(0, line.find(' '));
    std::string program;
    for (size_t at = 1; at < line.size() && line[at] != '"'; ++at) program += line[at] == '\\' ? line[++at] : line[at];
    return program;
}

TEST_F(ProgramJourney, AnInstallStartsFromItsMenuEntryWithPathLeftAlone) {
    // The space means that the entry has to quote its program, so the whole way from install to
    // start must cope with it.
    const std::string prefix = Home / "a prefix";
    const std::string build = std::filesystem::path(Program()).parent_path().parent_path();
    ASSERT_EQ(
        std::system(fmt::format("'{}' --install '{}' --prefix '{}' >/dev/null", PIMLO_CMAKE, build, prefix).c_str()),
        0);
    const std::string program = ExecProgram(ReadFile(prefix + "/share/applications/pimlo.desktop").value());
    // An absolute path under the prefix needs no lookup in PATH.
    ASSERT_TRUE(program.starts_with(prefix + "/")) << program;

    EXPECT_THAT(Run("--version", "", program).Printed, testing::StartsWith("Pimlo 1."));
    // It gets as far as the window, so it found the resources of its own prefix.
    EXPECT_THAT(Run("", "DISPLAY=", program).Logged, HasSubstr("No display"));
}

}  // namespace
