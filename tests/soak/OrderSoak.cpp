#include <atomic>
#include <filesystem>
#include <limits>
#include <map>
#include <set>

#include <gmock/gmock.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "cash/Charge.h"
#include "cash/orders/OrderBook.h"
#include "engine/core/Random.h"
#include "engine/text/Format.h"
#include "framework/files/Disk.h"
#include "framework/files/FileManager.h"
#include "soak/FailingDisk.h"
#include "soak/Payments.h"
#include "support/SdkTest.h"
#include "support/Soak.h"

namespace {

using Charge::Booked;

class OrderSoak : public SdkTest {
protected:
    OrderSoak() { InstallPayments(); }

    static OrderConfirmer& Orders() { return *OrderConfirmer::Instance(); }

    /// As the launch after a kill does: the book and the save from disk, then every order asked about and paid.
    void RelaunchAndSettle() {
        Relaunch();
        InstallPayments();
        std::vector<std::string> unsettled;
        for (const auto& entry : Orders().Book().Entries()) {
            if (entry.state != Booked::Credited) unsettled.push_back(entry.order_no);
        }
        for (const std::string& number : unsettled) Orders().Judge(number, PaidAnswer(number));
        RunFrames(1);
    }
};

TEST_F(OrderSoak, AKillAnywhereBetweenAPaidAnswerAndTheSavedBalanceCreditsEachOrderExactlyOnce) {
    constexpr const char* kChannels[] = {"paypal", "cash_app", "credit_card"};
    // File calls in the settling of one order: two writes of the book and its copy, and a save with its backup.
    constexpr int kCallsPerOrder = 40;
    // Fewer than a pack's hundreds, so that they can't be taken for one.
    constexpr int kStrayCoins = 7;
    Random random(Soak::Seed());
    Save().CurrencyAmount = 1'000'000;
    Saves().SaveToDisk();
    int64_t expected = Save().CurrencyAmount;

    const int kills = Soak::Count(6, 240);
    int killed = 0;
    for (int round = 0; killed < kills; ++round) {
        const int count = random.Range(1, 4);
        std::vector<std::string> numbers;
        for (int i = 0; i < count; ++i) {
            const int coins = random.Range(1, 200) * 100;
            const char* channel = kChannels[random.Range(0, 3)];
            numbers.push_back(Format("SB{0}x{1}", round, i));
            Orders().Learn(Format("app-{0}-{1}", round, i), numbers.back(), channel,
                           {.id = coins, .amount = coins / 1000.0, .productId = "CoinPack0"});
            expected += coins;
        }

        const int moment = random.Range(0, kCallsPerOrder * count);
        // Coins picked up in a paused run are in memory only when a credit comes. They may be lost to the kill, but
        // must not hide whether the credit reached the disk.
        const bool strayCoins = random.Range(0, 2) == 1;
        const pid_t game = fork();
        ASSERT_GE(game, 0);
        if (game == 0) {
            if (strayCoins) Save().CurrencyAmount = Save().CurrencyAmount + kStrayCoins;
            const FailingDisk death(moment, FailingDisk::kDeath);
            for (const std::string& number : numbers) Orders().Judge(number, PaidAnswer(number));
            _exit(0);
        }
        int status = 0;
        waitpid(game, &status, 0);
        ASSERT_TRUE(WIFEXITED(status)) << "round " << round;
        killed += WEXITSTATUS(status) == FailingDisk::kDeathStatus;

        RelaunchAndSettle();
        const int64_t balance = Save().CurrencyAmount;
        ASSERT_TRUE(balance == expected || (strayCoins && balance == expected + kStrayCoins))
            << balance << " for " << expected << ", round " << round << ", killed at file call " << moment;
        expected = balance;
        for (const auto& entry : Orders().Book().Entries()) {
            ASSERT_EQ(entry.state, Booked::Credited) << entry.order_no;
        }
        // An answer that comes again, as it may from a query still in flight, pays nothing more.
        Orders().Judge(numbers.front(), PaidAnswer(numbers.front()));
        ASSERT_EQ(Save().CurrencyAmount.Value(), expected);
    }
    std::printf("%d kills, %zu orders\n", killed, Orders().Book().Entries().size());
}

/// What comes after one failed write, nothing, a second failure or a kill, by channel, so that a soak deals them out.
class PurchaseOnAFailingDisk : public OrderSoak, public testing::WithParamInterface<std::tuple<int, std::string>> {};

// The steps of the three panels: booked, launched at a payment centre that charges every launch that reaches it,
// the number learned from the reply and the order asked about at once. Nothing is written after it, as if killed.
TEST_P(PurchaseOnAFailingDisk, LosesNoPaidOrderAndCreditsNoneTwice) {
    enum Then { kNothing, kAnotherFailure, kAKill };
    const auto [then, channel] = GetParam();
    constexpr int kCoins = 300;
    using Made = std::atomic<bool>;
    void* shared = mmap(nullptr, sizeof(Made), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(shared, MAP_FAILED);
    Made& made = *new (shared) Made(false);
    const auto buy = [&](const std::string& number) {
        const Charge::Launch launch({.id = kCoins, .amount = 2.99, .productId = "CoinPack0"}, channel, "http://");
        if (!Charge::Book(launch)) return;
        made = true;
        Charge::Learn(launch, number);
        Charge::RaiseOutcome({number, launch.Commodity}, PaidAnswer(number));
    };
    int calls = 0;
    {
        const FailingDisk counter(std::map<int, int>{});
        buy("SB0");
        calls = counter.Calls();
    }

    Random random(Soak::Seed());
    const int sampled = Soak::Count(1, calls);
    int cases = 0;
    int unnumbered = 0;
    for (const int error : {ENOSPC, EIO}) {
        for (int i = 0; i < sampled; ++i, ++cases) {
            const int call = sampled == calls ? i : random.Range(0, calls);
            std::map<int, int> failures{{call, error}};
            if (then != kNothing && call + 1 < calls)
                failures.emplace(random.Range(call + 1, calls), then == kAKill ? FailingDisk::kDeath : error);
            const std::string number = Format("SB{0}", cases + 1);
            std::string failing;
            for (const auto& [at, with] : failures) failing += Format(" {0} ({1})", at, with);
            SCOPED_TRACE(Format("order {0}, of {1} file calls:{2}", number, calls, failing));
            const int64_t before = Save().CurrencyAmount;
            made = false;
            const pid_t game = fork();
            ASSERT_GE(game, 0);
            if (game == 0) {
                const FailingDisk disk(failures);
                buy(number);
                _exit(0);
            }
            int status = 0;
            waitpid(game, &status, 0);
            ASSERT_TRUE(WIFEXITED(status));
            // Whichever of the two files holds the number, it is never lost.
            bool numberOnDisk = false;
            for (const char* name : {Charge::OrderBook::kName, Charge::OrderBook::kCopyName}) {
                const auto book = FileManager::Instance().GetJSONObject<Charge::OrderBook::Document>(name, false, true);
                numberOnDisk |= book && std::ranges::count(book->orders, number, &Charge::BookEntry::order_no) > 0;
            }

            RelaunchAndSettle();
            const auto& entries = Orders().Book().Entries();
            const bool known = std::ranges::count(entries, number, &Charge::BookEntry::order_no) == 1;
            if (made && !known) {
                // A kill came before the number reached the disk. The booking is left, for the operator to settle by
                // its app order id: nothing else can tell the number.
                ASSERT_EQ(then, kAKill);
                ASSERT_EQ(WEXITSTATUS(status), FailingDisk::kDeathStatus);
                ASSERT_FALSE(numberOnDisk);
                ASSERT_TRUE(!entries.empty() && entries.back().order_no.empty());
                ++unnumbered;
            } else {
                ASSERT_EQ(known, made.load());
            }
            const int64_t expected = before + (known ? kCoins : 0);
            ASSERT_EQ(Save().CurrencyAmount.Value(), expected);
            for (const auto& entry : entries) {
                if (!entry.order_no.empty()) {
                    ASSERT_EQ(entry.state, Booked::Credited) << entry.order_no;
                }
            }
            Orders().Judge(number, PaidAnswer(number));
            ASSERT_EQ(Save().CurrencyAmount.Value(), expected);
        }
    }
    std::printf("%d purchases, each of %d file calls; %d killed before their number reached the disk\n", cases, calls,
                unnumbered);
    munmap(shared, sizeof(Made));
    TakeLogged("Cannot write");
    TakeLogged("Cannot read");
    TakeLogged("kept as");
}

std::string NameOf(const testing::TestParamInfo<PurchaseOnAFailingDisk::ParamType>& test) {
    constexpr std::array kThen = {"Alone", "ThenAnother", "ThenAKill"};
    return std::get<1>(test.param) + kThen.at(std::get<0>(test.param));
}

INSTANTIATE_TEST_SUITE_P(Channels, PurchaseOnAFailingDisk,
                         testing::Combine(testing::Range(0, 3),
                                          testing::Values<std::string>("paypal", "cash_app", "credit_card")),
                         NameOf);

TEST_F(OrderSoak, AProbeOfTheBookSaysNoWhereverAFileOperationFailsAndLeavesTheFolderAsItWas) {
    Orders().Learn("app-1", "SB1", "paypal", {.id = 1000});
    const auto files = [&] {
        std::map<std::string, Bytes> read;
        for (const auto& file : std::filesystem::directory_iterator(Data.Path())) {
            read[file.path().filename()] = Disk::Read(file.path());
        }
        return read;
    };
    const auto before = files();
    ASSERT_TRUE(before.contains(Charge::OrderBook::kReserveName));
    std::set<std::string> failedCalls;
    for (const int error : {ENOSPC, EACCES, EIO}) {
        for (int call = 0;; ++call) {
            const FailingDisk disk(call, error);
            const bool could = Orders().CanBook(Charge::channel_key_paypal, {.id = 1000});
            if (!disk.LastFailure()) {
                EXPECT_TRUE(could);
                break;
            }
            SCOPED_TRACE(Format("call {0} ({1}), error {2}", call, disk.LastFailure()->Call, error));
            failedCalls.insert(disk.LastFailure()->Call);
            EXPECT_FALSE(could);
            EXPECT_EQ(files(), before);
        }
    }
    EXPECT_EQ(failedCalls, (std::set<std::string>{"open", "write", "fsync", "close", "rename", "open folder",
                                                  "fsync folder", "close folder"}));

    // What a kill in the middle of a probe leaves is gone at the next launch.
    for (const char* left : {"Orders_trial.wtf", "Orders_trial.wtf.tmp", "Orders_trial.growth.tmp"}) {
        Data.Write(left, "left");
    }
    Relaunch();
    InstallPayments();
    EXPECT_EQ(files(), before);
}

// The reserve is for what the replies to launches already out teach: their numbers, and their later states.
TEST_F(OrderSoak, ABookingThatTheDiskRefusesLeavesTheReserveToTheNumberOfALaunchAlreadyOut) {
    Orders().Learn("app-1", "SB1", "paypal", {.id = 1000});
    ASSERT_TRUE(Orders().BookLaunch("app-2", "cash_app", {.id = 1000}) && Orders().Sending("app-2"));
    const std::string reserve = Data / Charge::OrderBook::kReserveName;
    {
        const FailingDisk full(FailingDisk::kEveryCall, ENOSPC);
        EXPECT_FALSE(Orders().BookLaunch("app-3", "paypal", {.id = 1000}));
    }
    EXPECT_TRUE(Disk::Exists(reserve));
    EXPECT_THAT(Orders().Unnumbered(), testing::ElementsAre("app-2"));

    // Only the reserve's space is left: each try of the book and of its copy fails at its first call, and then the
    // number that the launch's reply names takes that space.
    {
        const FailingDisk full(std::map<int, int>{{0, ENOSPC}, {1, ENOSPC}, {2, ENOSPC}, {3, ENOSPC}});
        Orders().Learn("app-2", "SB2", "cash_app", {.id = 1000});
    }
    Relaunch();
    InstallPayments();
    std::vector<std::string> numbers;
    for (const auto& entry : Orders().Book().Entries()) numbers.push_back(entry.order_no);
    EXPECT_THAT(numbers, testing::ElementsAre("SB1", "SB2"));
    EXPECT_TRUE(Orders().Unnumbered().empty());
    TakeLogged("Cannot write");
}

TEST_F(OrderSoak, AnUnreadableBookIsSetAsideAndLoggedAndTheGamePlaysOn) {
    Orders().Learn("app-1", "SB1", "paypal", {.id = 1000});
    for (const char* twin : {"Orders.wtf", "Orders_copy.wtf"}) Data.Write(twin, "not a book");
    Relaunch();
    InstallPayments();
    EXPECT_TRUE(Orders().Book().Entries().empty());
    EXPECT_EQ(TakeLogged("An order book that cannot be read was kept as"), 2);
    TakeLogged("Cannot read");
    for (const char* kept : {"Orders.unreadable1.wtf", "Orders_copy.unreadable1.wtf"}) {
        EXPECT_TRUE(std::filesystem::exists(Data / kept)) << kept;
    }

    Orders().Learn("app-2", "SB2", "cash_app", {.id = 700});
    Orders().Judge("SB2", PaidAnswer("SB2"));
    Relaunch();
    InstallPayments();
    ASSERT_EQ(Orders().Book().Entries().size(), 1u);
    EXPECT_EQ(Orders().Book().Entries()[0].state, Booked::Credited);
}

TEST_F(OrderSoak, AnOrderOfTwoDamagedBooksComesBackFromASetAsideBookThatStillReads) {
    Orders().Learn("app-1", "SB1", "paypal", {.id = 1000});
    // As a read that failed once left it.
    std::filesystem::copy_file(Data / "Orders.wtf", Data / "Orders.unreadable1.wtf");
    const int64_t before = Save().CurrencyAmount;
    // The player's id may be looked for in the book before the confirmer reads it, and that read sets the books aside.
    for (const bool readFirst : {false, true}) {
        SCOPED_TRACE(readFirst ? "read once before the launch" : "read first at the launch");
        for (const char* twin : {"Orders.wtf", "Orders_copy.wtf"}) Data.Write(twin, "not a book");
        if (readFirst) Charge::OrderBook::Load();
        RelaunchAndSettle();
        EXPECT_EQ(TakeLogged("1 orders were taken back"), readFirst ? 2 : 1);
        EXPECT_EQ(TakeLogged("An order book that cannot be read was kept as"), 2);
        TakeLogged("Cannot read");
        ASSERT_EQ(Orders().Book().Entries().size(), 1u);
        EXPECT_EQ(Orders().Book().Entries()[0].state, Booked::Credited);
        EXPECT_EQ(Save().CurrencyAmount.Value(), before + 1000);
    }
}

// A kill between the writes of the book and its copy, or a write of either that failed, leaves one of them stale. The
// stale one knows the booking but not the number that the launch's reply named, and the save can't put that right.
TEST_F(OrderSoak, AStaleBookNeverBeatsANewerCopy) {
    ASSERT_TRUE(Orders().BookLaunch("app-1", "paypal", {.id = 1000}) && Orders().Sending("app-1"));
    const Bytes booked = Disk::Read(Data / "Orders.wtf");
    Orders().Learn("app-1", "SB1", "paypal", {.id = 1000});
    const Bytes numbered = Disk::Read(Data / "Orders.wtf");
    const int64_t before = Save().CurrencyAmount;
    for (const char* stale : {"Orders.wtf", "Orders_copy.wtf"}) {
        SCOPED_TRACE(stale);
        Data.Write("Orders.wtf", numbered);
        Data.Write("Orders_copy.wtf", numbered);
        Data.Write(stale, booked);
        Relaunch();
        InstallPayments();
        EXPECT_TRUE(Orders().Unnumbered().empty());
        ASSERT_TRUE(
            std::ranges::any_of(Orders().Book().Entries(), [](const auto& entry) { return entry.order_no == "SB1"; }));
        Orders().Judge("SB1", PaidAnswer("SB1"));
        EXPECT_EQ(Save().CurrencyAmount.Value(), before + 1000);
    }
    // And a book of an older version, which has no number, still reads.
    Data.Write("Orders_copy.wtf", booked);
    std::filesystem::remove(Data / "Orders.wtf");
    Relaunch();
    InstallPayments();
    ASSERT_EQ(Orders().Book().Entries().size(), 1u);
    TakeLogged("never answered");
}

TEST_F(OrderSoak, ABookNumberedAtTheLargestNumberStillSavesAndReads) {
    Orders().Learn("app-1", "SB1", "paypal", {.id = 1000});
    using Book = Charge::OrderBook;
    const auto book = FileManager::Instance().GetJSONObject<Book::Document>(Book::kName, false, false);
    ASSERT_TRUE(book);
    book->sequence = std::numeric_limits<int64_t>::max();
    FileManager::Instance().SaveJSONObject(Book::kName, *book);
    Relaunch();
    InstallPayments();
    Orders().Judge("SB1", PaidAnswer("SB1"));
    RelaunchAndSettle();
    ASSERT_EQ(Orders().Book().Entries().size(), 1u);
    EXPECT_EQ(Orders().Book().Entries()[0].state, Booked::Credited);
}

TEST_F(OrderSoak, ACreditOutlivesASaveDamagedRightAfterIt) {
    Orders().Learn("app-1", "SB1", "paypal", {.id = 700});
    Orders().Judge("SB1", PaidAnswer("SB1"));
    const int64_t credited = Save().CurrencyAmount;
    Data.Write("GameSave.wtf", "not a save");
    RelaunchAndSettle();
    EXPECT_EQ(Save().CurrencyAmount.Value(), credited);
    EXPECT_EQ(TakeLogged("Order SB1 was credited in a save that has been lost"), 1);
    TakeLogged("Cannot read");
    TakeLogged("kept as");
    // And the next launch credits nothing more.
    RelaunchAndSettle();
    EXPECT_EQ(Save().CurrencyAmount.Value(), credited);
}

TEST_F(OrderSoak, ABookThatCannotBeReadFallsBackOnItsCopy) {
    Orders().Learn("app-1", "SB1", "paypal", {.id = 1000});
    Data.Write("Orders.wtf", "x");
    Relaunch();
    InstallPayments();
    ASSERT_EQ(Orders().Book().Entries().size(), 1u);
    EXPECT_EQ(TakeLogged("An order book that cannot be read was kept as"), 1);
    TakeLogged("Cannot read");
}

}  // namespace
