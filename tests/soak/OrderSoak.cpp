#include <filesystem>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Random.h"
#include "engine/text/Format.h"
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
