/*
 * Drives the game through the text commands of the driver and checks their answers and effects:
 * repeatable pictures, drawing on demand, errors that leave the game running, a complete help
 * list, silence in the background and a filter on addresses.
 */
#include <gmock/gmock.h>

#include "drive/Commands.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Bytes.h"
#include "engine/host/Host.h"
#include "engine/json/JsonValue.h"
#include "engine/render/Renderer.h"
#include "journeys/Journey.h"
#include "support/Listening.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

namespace {

class DriverJourney : public Journey {
protected:
    // Expects the bare success answer, so commands that return data or are meant to fail go
    // through RunCommand directly.
    void Run(std::initializer_list<std::string> commands) {
        for (const std::string& command : commands) EXPECT_EQ(RunCommand(Game(), command), R"({"ok":true})") << command;
    }
};

TEST_F(DriverJourney, TheSameSeedAndCommandsGiveTheSamePixels) {
    const auto play = [&](std::uint64_t seed, const char* drawing = "draw off") {
        // A new folder for each play keeps one play's save from changing the next. The picture is
        // read before the folder object goes out of scope.
        const TempFolder data;
        Options = {.DataFolder = data.Path(), .Seed = seed, .PrintsLog = false};
        LaunchAsRegular();
        Run({drawing, "click Play", "autoplay on", "wait 6", "shot " + Data / "shot.png"});
        return ReadFile(Data / "shot.png").value();
    };
    const Bytes first = play(7);
    EXPECT_TRUE(play(7) == first);
    // Drawing every frame costs time alone: what is played and shown stays the same.
    EXPECT_TRUE(play(7, "draw on") == first);
    // Without a seed that changes the picture, the equal ones above would prove little.
    EXPECT_FALSE(play(8) == first);
}

TEST_F(DriverJourney, DrawsEachFrameOnlyWhileDrawingIsOn) {
    LaunchAsRegular();
    const auto drawsIn = [&](const char* drawing) {
        Run({drawing, "wait 0.1"});
        return Renderer::Instance().Stats().DrawCalls;
    };
    EXPECT_EQ(drawsIn("draw off"), 0);
    EXPECT_GT(drawsIn("draw on"), 0);
}

TEST_F(DriverJourney, AnswersWhatItCannotDoWithAnErrorAndGoesOn) {
    LaunchAsRegular();
    // Among these are an unknown command, missing, negative and non-numeric arguments, a button
    // that is not on this screen, a path that can't be written and a byte that is not valid UTF-8.
    for (const char* command : {"jump", "wait", "wait -1", "wait nan", "tap 0.5", "tap 2 0", "click Resume",
                                "type hello", "shot /nonexistent/shot.png", "listen", "click \xFF"}) {
        EXPECT_THAT(RunCommand(Game(), command), StartsWith(R"({"ok":false,"error":")")) << command;
    }
    // The game still answers and is still on the home screen, so none of the commands led away
    // from it.
    EXPECT_THAT(RunCommand(Game(), "state"), StartsWith(R"({"ok":true,"screen":"HomeScreen")"));
}

TEST_F(DriverJourney, HelpListsEveryCommandThatItKnows) {
    LaunchAsRegular();
    std::vector<std::string> names;
    JsonValue::Parse(RunCommand(Game(), "help")).Reader().Find("commands")->ForEachElement([&](JsonReader line) {
        // Keeps the first word; a line without a space is kept whole, since find then returns
        // npos.
        names.push_back(line.AsString().substr(0, line.AsString().find(' ')));
    });
    // Adding or removing a command means changing this count.
    EXPECT_EQ(names.size(), 17u);
    // Each name is sent without arguments, so an error about those is fine as long as the command
    // is known.
    for (const std::string& name : names)
        EXPECT_THAT(RunCommand(Game(), name), Not(HasSubstr("unknown command"))) << name;
}

TEST_F(DriverJourney, TheBackgroundIsSilentAndOnlyWebAndMailAddressesOpen) {
    LaunchAsRegular();
    const auto listen = [&] {
        Run({"listen " + Data / "mix.wav" + " 0.5"});
        return Listening::Loudness(*AudioClip::Decode(ReadFile(Data / "mix.wav").value()));
    };
    // Sound must be heard in the foreground first, or the silence below would show nothing.
    EXPECT_GT(listen(), 0.01f);
    Run({"background"});
    EXPECT_THAT(RunCommand(Game(), "tap 0.5 0.5"), HasSubstr("background"));
    EXPECT_LT(listen(), Listening::kSilence);
    Run({"foreground"});

    for (const char* url : {"file:///etc/passwd", "--help", "HTTPS://pimlo.invalid/", "javascript:1"})
        Host::Instance().OpenUrl(url);
    // The scheme is matched whatever its case, and the other three addresses leave no trace in the
    // list.
    EXPECT_THAT(State().Urls, ElementsAre("HTTPS://pimlo.invalid/"));
}

}  // namespace
