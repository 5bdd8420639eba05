#include <cstring>
#include <filesystem>
#include <map>

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include "cash/orders/OrderConfirmer.h"
#include "engine/text/Format.h"
#include "framework/files/Disk.h"
#include "framework/localization/LocalizationManager.h"
#include "journeys/Journey.h"
#include "journeys/PaymentJourney.h"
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

namespace {

using Sandbox::Fault;
using Sandbox::PayCenter;

/// The game's data on a real disk of its own, small enough to fill: a tmpfs. Only root may mount one.
class SmallDiskSoak : public PaymentJourney {
protected:
    static constexpr const char* kNoSpace = "The device is out of space: no purchase can be made now";

    void SetUp() override {
        std::map<std::string, Bytes> files;
        for (const auto& file : std::filesystem::directory_iterator(Data.Path())) {
            if (file.is_regular_file()) files[file.path().filename()] = Disk::Read(file.path());
        }
        if (mount("pimlo-small-disk", Data.Path().c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=1m,mode=0700") != 0) {
            GTEST_SKIP() << "No tmpfs can be mounted here: " << std::strerror(errno);
        }
        _mounted = true;
        for (const auto& [name, bytes] : files) Data.Write(name, bytes);
    }

    ~SmallDiskSoak() override {
        if (_mounted) umount2(Data.Path().c_str(), MNT_DETACH);
    }

    /// Takes every byte that is left.
    void Fill() const {
        const int filler = open((Data / "filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        ASSERT_GE(filler, 0);
        const std::string block(4096, 'x');
        while (write(filler, block.data(), block.size()) > 0) {
        }
        for (ssize_t last = 1; last > 0;) last = write(filler, block.data(), 1);
        close(filler);
    }
    void Free() const { std::filesystem::remove(Data / "filler"); }

    /// Each channel's way from the home screen to a launch.
    void Buy(std::string_view channel) {
        OpenPack();
        if (channel == "credit_card") {
            FillInCard();
            Click("OnConfirm");
        } else {
            Click(channel);
        }
        Settle();
    }

    void TellsOfTheFullDisk() {
        if (WaitUntil([](const DriverState& state) { return state.FindButton("OK") != nullptr; }, 2)) Click("OK");
        TakeErrors("Cannot write");
    }

private:
    bool _mounted = false;
};

TEST_F(SmallDiskSoak, APurchaseOnAFullDiskIsRefusedAndNoOrderIsMade) {
    CompleteAtOnce();
    Fill();
    for (const char* channel : {"paypal", "cash_app", "credit_card"}) {
        SCOPED_TRACE(channel);
        Buy(channel);
        EXPECT_TRUE(Inspect(Format("{0}-no-space", channel)).ShowsText(kNoSpace));
        Click(channel == std::string("credit_card") ? "_OnClose_" : "OnClose");
        if (!Panels().empty()) Click("OnClose");
        Click("Close");
        TellsOfTheFullDisk();
    }
    EXPECT_TRUE(Site.Orders.All().empty());
    EXPECT_EQ(CoinsGained(), 0);
}

TEST_F(SmallDiskSoak, ADiskThatFillsDuringAPurchaseAndIsFreedBeforeTheNextLaunchLosesNoPaidOrder) {
    CompleteAtOnce();
    const int64_t before = Coins();
    for (const char* channel : {"paypal", "cash_app", "credit_card"}) {
        SCOPED_TRACE(channel);
        const char* path = channel == std::string("paypal")     ? PayCenter::kPaypalPath
                           : channel == std::string("cash_app") ? PayCenter::kCashAppPath
                                                                : PayCenter::kCardPath;
        Site.Http.Script(path, Fault::Hold());
        const size_t launches = Site.Http.Requests(path).size();
        OpenPack();
        if (channel == std::string("credit_card")) {
            FillInCard();
            Click("OnConfirm");
        } else {
            Click(channel);
        }
        AwaitRequests(path, launches + 1);
        Fill();
        Site.Http.Release();
        Settle();
        TellsOfTheFullDisk();
        // The game stops on the full disk, and starts again once space is freed.
        Options.Prepare = [this] { Free(); };
        Start();
        Options.Prepare = nullptr;
        Settle();
        TellsOfTheFullDisk();
        EXPECT_EQ(Coins() - before, kCheapCoins * static_cast<int64_t>(Site.Orders.All().size()));
    }
    EXPECT_EQ(Site.Orders.All().size(), 3u);
    for (const auto& entry : OrderConfirmer::Instance()->Book().Entries()) {
        EXPECT_EQ(entry.state, Charge::Booked::Credited) << entry.order_no;
    }
}

}  // namespace
