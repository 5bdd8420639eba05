/*
 * Holds one running game for a test and turns its state into waits, clicks and checks. The waits,
 * Click(), Inspect() and TakeErrors() all read the game through State(), which adds the addresses
 * and errors it finds to the fixture's lists. A launch must come before any of them, since they
 * use the driver that Launch() makes. Whatever is left in the error list at the end fails the
 * test.
 */
#include "journeys/Journey.h"

#include <cstdlib>
#include <utility>

#include "sdk/save/VelmoraSaveManager.h"
#include "support/Pictures.h"

Journey::Journey() : Options{.DataFolder = Data.Path(), .PrintsLog = false} {}

// The last read catches errors logged after the test's final step. A test that expects an error
// must take it with TakeErrors() before it ends.
Journey::~Journey() {
    if (_driver) State();
    for (const std::string& error : Errors) ADD_FAILURE() << "Logged: " << error;
}

void Journey::Launch() {
    if (_driver) {
        State();
        Options.UnixSeconds = _driver->UnixSeconds() + 1;
    }
    // The old game is gone before the next is built; assigning alone would build the new one while
    // the old still ran on the same folder.
    _driver.reset();
    _driver = std::make_unique<Driver>(Options);
}

// The first launch is there to make the save reachable. The edits go to disk, and the second
// launch starts from them.
void Journey::LaunchAsRegular(const std::function<void(VelmoraGameSaveContainer&)>& edit) {
    Launch();
    VelmoraSaveManager& saves = VelmoraSaveManager::Instance();
    GameProgressData& progress = saves.Progress();
    progress.WasTutorialPlayed = progress.DidAutoReward = progress.TutoGachaDisplayed = true;
    if (edit) edit(saves.GameSaveContainer());
    saves.SaveToDisk();
    Launch();
    Game().Wait(1.6);
    AwaitScreen("HomeScreen");
}

DriverState Journey::State() {
    DriverState state = _driver->State();
    Urls.insert(Urls.end(), state.Urls.begin(), state.Urls.end());
    Errors.insert(Errors.end(), state.Errors.begin(), state.Errors.end());
    return state;
}

bool Journey::WaitUntil(const std::function<bool(const DriverState&)>& done, double seconds) {
    constexpr double kGlance = 0.05;
    // The condition is tested before the time, so it is looked at once even when `seconds` is 0.
    for (double waited = 0; !done(State()); waited += kGlance) {
        if (waited >= seconds) return false;
        _driver->Wait(kGlance);
    }
    return true;
}

void Journey::AwaitScreen(std::string_view screen) {
    if (WaitUntil([&](const DriverState& state) { return state.Screen == screen; })) return;
    throw std::runtime_error(std::string(screen) + " never came; the screen is " + State().Screen);
}

void Journey::AwaitPanel(std::string_view panel) {
    if (WaitUntil([&](const DriverState& state) { return state.ShowsPanel(panel); })) return;
    throw std::runtime_error(std::string(panel) + " never came");
}

void Journey::Click(std::string_view button) {
    std::optional<Vec2> lastSeen;
    // Ready means enabled at the same place in two glances running. The first sight differs from
    // the empty `lastSeen` and fails; a button that moves or goes starts the count again, and two
    // empty glances are equal but still fail on `seen`.
    const bool ready = WaitUntil([&](const DriverState& state) {
        const DriverState::Button* found = state.FindButton(button);
        const auto seen = found && found->Enabled ? std::optional(Vec2(found->X, found->Y)) : std::nullopt;
        return std::exchange(lastSeen, seen) == seen && seen;
    });
    if (!ready) throw std::runtime_error("\"" + std::string(button) + "\" never came within reach");
    _driver->Click(button);
}

DriverState Journey::Inspect(std::string_view pictureName) {
    DriverState state = State();
    for (const DriverState::Text& text : state.Texts) {
        EXPECT_TRUE(text.Fits) << pictureName << ": " << text.Name << " \"" << text.Value << '"';
    }
    if (std::getenv("PIMLO_PICTURES")) Exhibit(_driver->Screenshot(), pictureName);
    return state;
}

int Journey::TakeErrors(std::string_view text) {
    // Reads once more, so that errors logged since the last look are counted too.
    State();
    return static_cast<int>(
        std::erase_if(Errors, [&](const std::string& error) { return error.find(text) != error.npos; }));
}
