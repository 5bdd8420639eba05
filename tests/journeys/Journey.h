#pragma once

#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "drive/Driver.h"
#include "support/TempFolder.h"

struct VelmoraGameSaveContainer;

/// The whole game, played from outside. The test fails on any logged error that it has not taken.
class Journey : public testing::Test {
protected:
    Journey();
    ~Journey() override;

    /// Launches with `Options`. A game that is running quits first, and its data folder and calendar carry over.
    void Launch();
    /// Launches to the home screen with the save of a player who is past the tutorial, the first gift and the first
    /// gacha, changed further by `edit`. Ads have been removed by the time that it returns.
    void LaunchAsRegular(const std::function<void(VelmoraGameSaveContainer&)>& edit = nullptr);
    Driver& Game() { return *_driver; }

    /// As the driver's, but addresses and errors pile up in `Urls` and `Errors`.
    DriverState State();
    /// Lets the game run until `done` holds; false when it does not within `seconds` of the game's clock.
    [[nodiscard]] bool WaitUntil(const std::function<bool(const DriverState&)>& done, double seconds = 10);
    /// Both throw when it does not come.
    void AwaitScreen(std::string_view screen);
    void AwaitPanel(std::string_view panel);
    /// Waits until the button is enabled, within reach and at rest, then clicks it.
    void Click(std::string_view button);
    /// Fails for each visible text that does not fit, and shows the picture to whoever asked for pictures.
    DriverState Inspect(std::string_view pictureName);
    /// Removes the errors that hold `text` and says how many there were.
    int TakeErrors(std::string_view text);

    TempFolder Data;
    DriverOptions Options;
    std::vector<std::string> Urls;
    std::vector<std::string> Errors;

private:
    std::unique_ptr<Driver> _driver;
};
