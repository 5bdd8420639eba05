/*
 * Runs text commands against a Driver and answers each with a line of JSON. RunCommand splits off
 * the first word, answers the two questions itself and looks up other names in a table, whose
 * entries read their own arguments and call the driver. Bad words, unknown names and failures in
 * the driver travel as exceptions to RunCommand, which turns them into an answer with "ok" false.
 */
#include "drive/Commands.h"

#include <algorithm>
#include <vector>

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
    // Cuts the line at a carriage return, so Windows line ends do no harm. Only a view is kept:
    // the text must outlive this object.
    explicit Arguments(std::string_view line) : _rest(line.substr(0, line.find('\r'))) {}

    std::string_view Word() {
        _rest.remove_prefix(std::min(_rest.find_first_not_of(' '), _rest.size()));
        const std::string_view word = _rest.substr(0, _rest.find(' '));
        if (word.empty()) throw std::runtime_error("a word is missing");
        // Takes one blank along with the word, so Rest keeps further ones: "type  hi" leaves "
        // hi". After the last word there is no blank to take, hence the min.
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
        // Both bounds are allowed. A NaN fails the comparisons and is refused like any other bad
        // word.
        if (number && *number >= min && *number <= max) return *number;
        throw std::runtime_error(fmt::format("\"{}\" is not a number from {} to {}", word, min, max));
    }

    bool Switch() {
        const std::string_view word = Word();
        if (word != "on" && word != "off") throw std::runtime_error(fmt::format("\"{}\" is neither on nor off", word));
        return word == "on";
    }

    double Seconds() { return Number(0, kLongestWait); }
    // Braces evaluate from left to right, so X is read before Y; the arguments of a function call
    // would have no such order.
    Vec2 Point() { return {Number(0, 1), Number(0, 1)}; }

private:
    std::string_view _rest;
};

// One entry of the table, used for both lookup and help. Run is a plain function pointer, so its
// lambda can't capture anything and gets all it needs passed in.
struct Command {
    std::string_view Usage;
    std::string_view Effect;
    void (*Run)(Driver&, Arguments&);

    // The first word of Usage is the command's name, so help and lookup can't drift apart.
    std::string_view Name() const { return Usage.substr(0, Usage.find(' ')); }
};

constexpr Command kCommands[] = {
    {"wait SECONDS", "runs frames of 1/60 s, at real pace while a request is in flight",
     [](Driver& driver, Arguments& arguments) { driver.Wait(arguments.Seconds()); }},
    {"tap X Y", "presses and releases; X and Y are fractions of the screen from its top left",
     [](Driver& driver, Arguments& arguments) { driver.Tap(arguments.Point()); }},
    {"down X Y", "the start of a drag", [](Driver& driver, Arguments& arguments) { driver.Down(arguments.Point()); }},
    {"move X Y", "a step of a drag", [](Driver& driver, Arguments& arguments) { driver.Move(arguments.Point()); }},
    {"up", "the end of a drag", [](Driver& driver, Arguments&) { driver.Up(); }},
    {"click NAME", "taps the centre of that button or input field",
     [](Driver& driver, Arguments& arguments) { driver.Click(arguments.Word()); }},
    {"type TEXT", "types into the focused field",
     [](Driver& driver, Arguments& arguments) { driver.Type(arguments.Rest()); }},
    {"back", "the back key, down and up", [](Driver& driver, Arguments&) { driver.Back(); }},
    {"background", "the app leaves", [](Driver& driver, Arguments&) { driver.SetInBackground(true); }},
    {"foreground", "the app returns", [](Driver& driver, Arguments&) { driver.SetInBackground(false); }},
    {"clock SECONDS", "moves the calendar by that much",
     [](Driver& driver, Arguments& arguments) {
         // A negative shift moves the calendar back.
         driver.ShiftCalendar(arguments.Number(-kLongestShift, kLongestShift));
     }},
    {"autoplay on|off", "during wait, plays the run as a good player would",
     [](Driver& driver, Arguments& arguments) { driver.SetAutoplay(arguments.Switch()); }},
    {"draw on|off", "during wait, draws every frame, as a window would",
     [](Driver& driver, Arguments& arguments) { driver.SetDrawing(arguments.Switch()); }},
    {"shot FILE", "saves the screen as a PNG",
     [](Driver& driver, Arguments& arguments) { driver.SaveScreenshot(arguments.Rest()); }},
    {"listen FILE SECONDS", "waits, with the mix recorded as a 16-bit WAV",
     [](Driver& driver, Arguments& arguments) {
         // Read in a statement of its own, because the path must be taken before the seconds. As a
         // single word it can't contain blanks, unlike the file name of "shot".
         const std::string path(arguments.Word());
         driver.Listen(path, arguments.Seconds());
     }},
};

// Answered apart from the others, since their answers carry more than "ok".
constexpr std::pair<std::string_view, std::string_view> kQuestions[] = {
    {"state", "the screen, its panels, buttons and texts, the coins and the run"},
    {"help", "these lines"},
};

std::vector<std::string> CommandLines() {
    // Wide enough for the longest usage, "listen FILE SECONDS" with 19 characters, and two blanks.
    // A longer one would push its effect out of line.
    constexpr int kUsageWidth = 21;
    std::vector<std::string> lines;
    for (const Command& command : kCommands)
        lines.push_back(fmt::format("{:{}}{}", command.Usage, kUsageWidth, command.Effect));
    for (const auto& [usage, effect] : kQuestions) lines.push_back(fmt::format("{:{}}{}", usage, kUsageWidth, effect));
    return lines;
}

// Puts the driver's fields next to "ok" in one flat object, not in a nested one.
struct StateAnswer {
    bool Ok = true;
    DriverState State;

    static void Fields(auto& self, auto& field) {
        field("ok", self.Ok);
        DriverState::Fields(self.State, field);
    }
};

}  // namespace

std::string CommandHelp() {
    std::string text = "Commands, one a line:\n";
    for (const std::string& line : CommandLines()) text += "  " + line + "\n";
    return text;
}

std::string RunCommand(Driver& driver, std::string_view line) {
    try {
        // Inside the try block, so an empty line is answered with "a word is missing" too.
        Arguments arguments(line);
        const std::string_view name = arguments.Word();
        if (name == "state") return ToJson(StateAnswer{.State = driver.State()});
        if (name == "help") return ToJson(JsonObject().Set("ok", true).Set("commands", CommandLines()));

        // Compares whole names, so "back" doesn't match "background".
        const Command* command = std::ranges::find(kCommands, name, &Command::Name);
        if (command == std::end(kCommands)) throw std::runtime_error(fmt::format("unknown command \"{}\"", name));
        command->Run(driver, arguments);
        // Sent only after the command has returned, so "ok" means that it ran to its end without
        // an exception.
        return ToJson(JsonObject().Set("ok", true));
    } catch (const std::exception& error) {
        // The message may quote input that is not UTF-8.
        return ToJson(JsonObject().Set("ok", false).Set("error", Utf8::Encode(Utf8::Decode(error.what()))));
    }
}
