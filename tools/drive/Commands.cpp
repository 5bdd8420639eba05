#include "drive/Commands.h"

#include <algorithm>

#include <fmt/core.h>

#include "drive/Driver.h"
#include "engine/json/Json.h"
#include "engine/text/Strings.h"
#include "engine/text/Utf8.h"

namespace {

constexpr double kLongestWait = 1e6;
constexpr double kLongestShift = 1e11;

/// The words of a command line, taken from the left.
class Arguments {
public:
    explicit Arguments(std::string_view line) : _rest(line.substr(0, line.find('\r'))) {}

    std::string_view Word() {
        _rest.remove_prefix(std::min(_rest.find_first_not_of(' '), _rest.size()));
        const std::string_view word = _rest.substr(0, _rest.find(' '));
        if (word.empty()) throw std::runtime_error("a word is missing");
        _rest.remove_prefix(std::min(word.size() + 1, _rest.size()));
        return word;
    }

    /// All that is left, blanks included.
    std::string Rest() const {
        if (_rest.empty()) throw std::runtime_error("a word is missing");
        return std::string(_rest);
    }

    double Number(double min, double max) {
        const std::string_view word = Word();
        const auto number = Strings::Parse<double>(word);
        if (number && *number >= min && *number <= max) return *number;
        throw std::runtime_error(fmt::format("\"{}\" is not a number from {} to {}", word, min, max));
    }

    bool Switch() {
        const std::string_view word = Word();
        if (word != "on" && word != "off") throw std::runtime_error(fmt::format("\"{}\" is neither on nor off", word));
        return word == "on";
    }

    double Seconds() { return Number(0, kLongestWait); }
    Vec2 Point() { return {Number(0, 1), Number(0, 1)}; }

private:
    std::string_view _rest;
};

struct Command {
    std::string_view Name;
    void (*Run)(Driver&, Arguments&);
};

constexpr Command kCommands[] = {
    {"wait", [](Driver& driver, Arguments& arguments) { driver.Wait(arguments.Seconds()); }},
    {"tap", [](Driver& driver, Arguments& arguments) { driver.Tap(arguments.Point()); }},
    {"down", [](Driver& driver, Arguments& arguments) { driver.Down(arguments.Point()); }},
    {"move", [](Driver& driver, Arguments& arguments) { driver.Move(arguments.Point()); }},
    {"up", [](Driver& driver, Arguments&) { driver.Up(); }},
    {"click", [](Driver& driver, Arguments& arguments) { driver.Click(arguments.Word()); }},
    {"type", [](Driver& driver, Arguments& arguments) { driver.Type(arguments.Rest()); }},
    {"back", [](Driver& driver, Arguments&) { driver.Back(); }},
    {"background", [](Driver& driver, Arguments&) { driver.SetInBackground(true); }},
    {"foreground", [](Driver& driver, Arguments&) { driver.SetInBackground(false); }},
    {"clock", [](Driver& driver,
                 Arguments& arguments) { driver.ShiftCalendar(arguments.Number(-kLongestShift, kLongestShift)); }},
    {"autoplay", [](Driver& driver, Arguments& arguments) { driver.SetAutoplay(arguments.Switch()); }},
    {"shot", [](Driver& driver, Arguments& arguments) { driver.SaveScreenshot(arguments.Rest()); }},
    {"listen",
     [](Driver& driver, Arguments& arguments) {
         const std::string path(arguments.Word());
         driver.Listen(path, arguments.Seconds());
     }},
};

struct StateAnswer {
    bool Ok = true;
    DriverState State;

    static void Fields(auto& self, auto& field) {
        field("ok", self.Ok);
        DriverState::Fields(self.State, field);
    }
};

}  // namespace

std::string RunCommand(Driver& driver, std::string_view line) {
    try {
        Arguments arguments(line);
        const std::string_view name = arguments.Word();
        if (name == "state") return ToJson(StateAnswer{.State = driver.State()});

        const Command* command = std::ranges::find(kCommands, name, &Command::Name);
        if (command == std::end(kCommands)) throw std::runtime_error(fmt::format("unknown command \"{}\"", name));
        command->Run(driver, arguments);
        return ToJson(JsonObject().Set("ok", true));
    } catch (const std::exception& error) {
        // The message may quote input that is not UTF-8.
        return ToJson(JsonObject().Set("ok", false).Set("error", Utf8::Encode(Utf8::Decode(error.what()))));
    }
}
