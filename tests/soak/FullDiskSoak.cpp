#include "framework/files/Disk.h"
#include "framework/localization/LocalizationManager.h"
#include "journeys/Journey.h"
#include "soak/FailingDisk.h"

namespace {

class FullDiskSoak : public Journey {
protected:
    void LaunchOnAFullDisk() {
        Options.Prepare = [this] { _disk.emplace(FailingDisk::kEveryCall, ENOSPC); };
        Launch();
        AwaitScreen("HomeScreen");
        // Once: the save points that follow say nothing more.
        ASSERT_TRUE(WaitUntil([](const DriverState& state) { return state.ShowsText(kUnsaved); }));
        Click("OK");
    }

    static constexpr const char* kUnsaved = "Your progress can't be saved until some space is freed on this device.";

private:
    std::optional<FailingDisk> _disk;
};

TEST_F(FullDiskSoak, TheFirstLaunchReachesTheHomeScreen) {
    LaunchOnAFullDisk();
    EXPECT_EQ(State().Coins, 2000);
    EXPECT_GT(TakeErrors("No space left"), 0);
}

TEST_F(FullDiskSoak, NoSavePointHoldsUpThePlayerOrHarmsTheLastGoodFiles) {
    LaunchAsRegular();
    const auto files = [&] { return Disk::Read(Data / "GameSave.wtf") + Disk::Read(Data / "Registry.wtf"); };
    const Bytes before = files();

    LaunchOnAFullDisk();
    for (const char* button : {"Options", "Music", "Notifications", "Notifications", "Language", "Language1"}) {
        Click(button);
    }
    EXPECT_EQ(Localize("no_button"), "Nein");
    for (const char* button : {"Close", "Play", "ContinueCoins", "Decline", "Home"}) Click(button);
    AwaitScreen("HomeScreen");

    EXPECT_EQ(files(), before);
    for (const char* file : {"GameSave.wtf", "Registry.wtf", "settings.wtf"}) {
        EXPECT_GT(TakeErrors("Cannot write " + Data / file), 0) << file;
    }
}

}  // namespace
