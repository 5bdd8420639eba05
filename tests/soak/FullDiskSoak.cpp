#include "framework/files/Disk.h"
#include "framework/localization/LocalizationManager.h"
#include "journeys/Journey.h"
#include "sdk/save/VelmoraSaveManager.h"
#include "soak/FailingDisk.h"

namespace {

class FullDiskSoak : public Journey {
protected:
    void AwaitScreen(std::string_view name) {
        ASSERT_TRUE(WaitUntil([&](const DriverState& state) { return state.Screen == name; }, 30)) << name;
    }

    /// Passes every place where the game writes a file.
    void PlayThroughTheSavePoints() {
        Launch();
        AwaitScreen("HomeScreen");
        for (const char* button : {"Options", "Music", "Notifications", "Notifications", "Language", "Language1"}) {
            Click(button);
        }
        EXPECT_EQ(Localize("no_button"), "Nein");
        Click("Close");

        VelmoraSaveManager::Instance().Progress().WasTutorialPlayed = true;
        for (const char* button : {"Play", "ContinueCoins", "Decline", "Offer0", "OK"}) Click(button);
        AwaitScreen("ScoreCardScreen");
    }
};

TEST_F(FullDiskSoak, TheGameStartsAndPlaysOnWhileNothingCanBeWritten) {
    std::optional<FailingDisk> disk;
    Options.Prepare = [&] { disk.emplace(FailingDisk::kEveryCall, ENOSPC); };
    PlayThroughTheSavePoints();
    for (const char* file : {"GameSave.wtf", "Registry.wtf", "settings.wtf"}) {
        EXPECT_GT(TakeErrors("Cannot write " + Data / file), 0) << file;
        EXPECT_FALSE(Disk::Exists(Data / file));
    }
}

}  // namespace
