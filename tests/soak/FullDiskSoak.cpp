#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>
#include <sstream>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include "cash/orders/OrderConfirmer.h"
#include "engine/text/Format.h"
#include "engine/text/Strings.h"
#include "framework/files/Disk.h"
#include "framework/localization/LocalizationManager.h"
#include "journeys/Journey.h"
#include "journeys/PaymentJourney.h"
#include "soak/FailingDisk.h"
#include "soak/ThisProgram.h"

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

/// The game's data on a real disk of its own, small enough to fill: a tmpfs. Where this process may not mount one, the
/// test is played again by this program in a user and mount namespace of its own.
class SmallDiskSoak : public PaymentJourney {
protected:
    static constexpr const char* kTold = "Your device is full. Free some space to make a purchase.";
    static constexpr const char* kChannels[] = {"paypal", "credit_card", "cash_app"};
    /// Set for the run in a namespace.
    static constexpr const char* kInNamespace = "PIMLO_SMALL_DISK_NAMESPACE";

    ~SmallDiskSoak() override {
        if (_mounted) umount2(Data.Path().c_str(), MNT_DETACH);
    }

    /// Mounts the small disk over the data folder, with what the folder held. Where that is refused, plays the test in
    /// a namespace and takes its outcome, or skips and says why: false then, and the test must end.
    [[nodiscard]] bool OnASmallDisk() {
        std::map<std::string, Bytes> files;
        for (const auto& file : std::filesystem::directory_iterator(Data.Path())) {
            if (file.is_regular_file()) files[file.path().filename()] = Disk::Read(file.path());
        }
        if (mount("pimlo-small-disk", Data.Path().c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=1m,mode=0700") != 0) {
            const std::string refused = std::strerror(errno);
            if (std::getenv(kInNamespace)) {
                Skip("no tmpfs can be mounted, even in a user and mount namespace: " + refused);
            } else {
                PlayInANamespace(refused);
            }
            return false;
        }
        _mounted = true;
        for (const auto& [name, bytes] : files) Data.Write(name, bytes);
        return true;
    }

    /// Takes every byte that is left.
    void Fill() const {
        const int filler = open(Filler().c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        ASSERT_GE(filler, 0);
        const std::string block(4096, 'x');
        while (write(filler, block.data(), block.size()) > 0) {
        }
        for (ssize_t last = 1; last > 0;) last = write(filler, block.data(), 1);
        close(filler);
    }
    void Free() const { std::filesystem::remove(Filler()); }
    /// Gives back that many bytes of a full disk.
    void Free(uintmax_t bytes) const {
        std::filesystem::resize_file(Filler(), std::filesystem::file_size(Filler()) - bytes);
    }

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

    /// Dismisses the thanks for a purchase and the notice that progress can't be saved, which comes once, when a
    /// write has failed.
    void TellsOfTheFullDisk() {
        for (int popups = 0; popups < 2; ++popups) {
            if (WaitUntil([](const DriverState& state) { return state.FindButton("OK") != nullptr; }, 2)) Click("OK");
        }
        TakeErrors("Cannot write");
    }

    /// The message that no purchase can be made comes, within a frame or so.
    [[nodiscard]] bool Told() {
        return WaitUntil([](const DriverState& state) { return state.ShowsText(kTold); }, 0.5);
    }

    bool AnyChannelEnabled() {
        const DriverState state = State();
        return std::ranges::any_of(kChannels, [&](const char* name) {
            const DriverState::Button* button = state.FindButton(name);
            return button && button->Enabled;
        });
    }

    std::optional<Bytes> Reserve() const {
        const std::string path = Data / Charge::OrderBook::kReserveName;
        return Disk::Exists(path) ? std::optional(Disk::Read(path)) : std::nullopt;
    }

private:
    std::string Filler() const { return Data / "filler"; }

    static void Skip(const std::string& why) {
        [&] { GTEST_SKIP() << "The small disk is left out: " << why; }();
    }

    /// A process with threads can't enter a user namespace, so this program is started again in one for this test.
    void PlayInANamespace(const std::string& refused) {
        const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
        const std::string name = std::string(test.test_suite_name()) + "." + test.name();
        std::printf("mount said \"%s\", so the test is played in a user and mount namespace of its own\n",
                    refused.c_str());
        const std::string log = Data / "namespace.log";
        const pid_t child =
            SpawnThisProgram({"unshare", "--map-root-user", "--mount"}, name, {Format("{0}=1", kInNamespace)}, log);
        if (child < 0) {
            return Skip(Format("no tmpfs can be mounted here ({0}), and unshare can't be started: {1}", refused,
                               std::strerror(errno)));
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        const std::string output = ReadFile(log).value_or("");
        // Set off from this run's own lines.
        std::istringstream lines(output);
        for (std::string line; std::getline(lines, line);) std::printf("    %s\n", line.c_str());
        if (output.find("[ RUN      ] " + name) == std::string::npos) {
            return Skip(Format("no tmpfs can be mounted here ({0}), nor in a namespace: {1}", refused,
                               Strings::TrimAscii(output)));
        }
        if (output.find("[  SKIPPED ] " + name) != std::string::npos) return Skip("it was skipped in the namespace");
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0 &&
                    output.find("[       OK ] " + name) != std::string::npos)
            << "The test failed in its namespace";
    }

    bool _mounted = false;
};

// Both as a player without an order book and as one who has bought before, and so has space kept in reserve: no
// booking may take that.
TEST_F(SmallDiskSoak, ThePlayerIsToldOfAFullDiskBeforeChoosingAChannelAndCanPayOnceSpaceIsFreed) {
    if (!OnASmallDisk()) return;
    CompleteAtOnce();
    for (const bool boughtBefore : {false, true}) {
        SCOPED_TRACE(boughtBefore ? "bought before" : "never bought");
        const std::optional<Bytes> reserve = Reserve();
        EXPECT_EQ(reserve.has_value(), boughtBefore);
        Fill();
        OpenPack();
        EXPECT_TRUE(Told());
        Inspect(boughtBefore ? "full-disk-bought-before" : "full-disk");
        // The back key closes the message, and leaves the checkout.
        Game().Back();
        EXPECT_TRUE(WaitUntil([](const DriverState& state) { return !state.ShowsPanel("MessagePopup"); }, 1));
        EXPECT_EQ(Panels(), "deposit");
        EXPECT_FALSE(AnyChannelEnabled());
        // A channel that can't be chosen says why when it is tapped.
        for (const char* channel : kChannels) {
            Game().Click(channel);
            EXPECT_TRUE(Told()) << channel;
            Click("OK");
            EXPECT_EQ(Panels(), "deposit");
        }
        EXPECT_EQ(Site.Orders.All().size(), boughtBefore ? 1u : 0u);
        EXPECT_EQ(Reserve(), reserve);

        // The tap looks again, and pays.
        Free();
        Game().Click("paypal");
        Settle();
        EXPECT_EQ(CoinsGained(), kCheapCoins * (boughtBefore ? 2 : 1));
        TellsOfTheFullDisk();
    }
}

// Filled during the tap, or while the screen stood open: the card's form, which books nothing until Pay, is not
// opened for a card that could never be paid.
TEST_F(SmallDiskSoak, ADiskThatFillsDuringTheTapOnAChannelLaunchesNothing) {
    if (!OnASmallDisk()) return;
    for (const bool duringTheTap : {true, false}) {
        for (const char* channel : {"paypal", "credit_card"}) {
            SCOPED_TRACE(Format("{0}, filled {1}", channel, duringTheTap ? "during the tap" : "before it"));
            OpenPack();
            if (!duringTheTap) Fill();
            const DriverState::Button button = *State().FindButton(channel);
            Game().Down({button.X, button.Y});
            if (duringTheTap) Fill();
            Game().Up();
            EXPECT_TRUE(Told());
            Click("OK");
            EXPECT_FALSE(AnyChannelEnabled());
            EXPECT_EQ(Panels(), "deposit");
            Free();
            Click("OnClose");
            Click("Close");
        }
    }
    EXPECT_TRUE(Site.Http.Requests(PayCenter::kPaypalPath).empty());
    TakeErrors("Cannot write");
}

// The disk fills while the card is typed, and a launch of another channel is already out.
TEST_F(SmallDiskSoak, ABookingAtPayIsRefusedWithoutTheReserveThatALaunchAlreadyOutNeeds) {
    if (!OnASmallDisk()) return;
    CompleteAtOnce();
    const int64_t before = Coins();
    Site.Http.Script(PayCenter::kPaypalPath, Fault::Hold());
    OpenPack();
    Click("paypal");
    AwaitRequests(PayCenter::kPaypalPath);
    FillInCard();
    Fill();
    Click("OnConfirm");
    EXPECT_TRUE(Told());
    Inspect("card-full-disk");
    Click("OK");
    EXPECT_EQ(Panels(), "card");
    EXPECT_TRUE(Site.Http.Requests(PayCenter::kCardPath).empty());

    // The number of the launch that is out reaches the disk all the same, and its order is credited once.
    Site.Http.Release();
    Settle();
    TellsOfTheFullDisk();
    Options.Prepare = [this] { Free(); };
    Start();
    Settle();
    EXPECT_EQ(Site.Orders.All().size(), 1u);
    EXPECT_EQ(Coins() - before, kCheapCoins);
}

// The space kept in reserve is made again by the next write that succeeds, and not only at the next launch: a second
// purchase in the same session, on a disk that fills again, still gets its number to the disk.
TEST_F(SmallDiskSoak, EachPurchaseOfASessionOnADiskThatFillsDuringItsLaunchLosesNoPaidOrder) {
    if (!OnASmallDisk()) return;
    CompleteAtOnce();
    const int64_t before = Coins();
    for (const char* channel : {"paypal", "cash_app", "paypal"}) {
        SCOPED_TRACE(channel);
        const char* path = channel == std::string("paypal") ? PayCenter::kPaypalPath : PayCenter::kCashAppPath;
        Site.Http.Script(path, Fault::Hold());
        const size_t launches = Site.Http.Requests(path).size();
        OpenPack();
        Click(channel);
        AwaitRequests(path, launches + 1);
        Fill();
        Site.Http.Release();
        Settle();
        TellsOfTheFullDisk();
        Free();
    }
    Start();
    Settle();
    TellsOfTheFullDisk();
    EXPECT_EQ(Site.Orders.All().size(), 3u);
    EXPECT_EQ(Coins() - before, 3 * kCheapCoins);
}

TEST_F(SmallDiskSoak, ADiskThatFillsDuringAPurchaseAndIsFreedBeforeTheNextLaunchLosesNoPaidOrder) {
    if (!OnASmallDisk()) return;
    CompleteAtOnce();
    const int64_t before = Coins();
    for (const char* channel : kChannels) {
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

// The probe writes what the booking would at its peak, also where the booking takes the book onto another page of the
// disk: where it says yes, the booking is written. Neither takes the space kept in reserve.
TEST_F(SmallDiskSoak, WhereTheProbeSaysABookingCanBeWrittenItIs) {
    if (!OnASmallDisk()) return;
    constexpr uintmax_t kPage = 4096;
    OrderConfirmer& orders = *OrderConfirmer::Instance();
    const NetWork::Commodity pack{.id = kCheapCoins, .amount = 0.99, .productId = "CoinPack0"};
    // As long as the probe takes any app order id to be.
    int booked = 0;
    // Booked and handed over to be sent, as a purchase is.
    const auto book = [&] {
        const std::string id = Format("{0:000000}", booked++) + std::string(58, '7');
        return orders.BookLaunch(id, Charge::channel_key_paypal, pack) && orders.Sending(id);
    };
    const auto bookSize = [&] { return std::filesystem::file_size(Data / "Orders.wtf"); };
    ASSERT_TRUE(book());
    const uintmax_t first = bookSize();
    ASSERT_TRUE(book());
    // Padded to the cipher's blocks, so one may be shorter by one.
    const uintmax_t entry = bookSize() - first - 16;
    while (bookSize() % kPage + entry <= kPage) ASSERT_TRUE(book());
    const std::optional<Bytes> reserve = Reserve();
    ASSERT_TRUE(reserve);

    Fill();
    int pages = 0;
    for (; !orders.CanBook(Charge::channel_key_paypal, pack); ++pages) {
        ASSERT_LT(pages, 16) << "no booking fits in 64 kB";
        EXPECT_EQ(Reserve(), reserve);
        Free(kPage);
    }
    EXPECT_GT(pages, 0);
    EXPECT_TRUE(book());
    EXPECT_EQ(Reserve(), reserve);
    TakeErrors("Cannot write");
}

}  // namespace
