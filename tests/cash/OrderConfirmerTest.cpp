#include <filesystem>
#include <limits>
#include <variant>

#include <gmock/gmock.h>

#include "bench/Allocations.h"
#include "cash/Charge.h"
#include "cash/FunctionDefine.h"
#include "cash/orders/OrderConfirmer.h"
#include "cash/paycenter/Responses.h"
#include "engine/text/Format.h"
#include "engine/time/DateTime.h"
#include "framework/files/FileManager.h"
#include "support/FrameworkTest.h"

namespace {

using Charge::Booked;
using Outcome = OrderConfirmer::Outcome;

/// The book and its judge, with a balance in memory in place of the save.
class OrderConfirmerTest : public FrameworkTest {
protected:
    OrderConfirmerTest() { Install(); }

    void Install() {
        Scene::Root().AddChild("Payments", [](Node& node) {
            node.Add<FunctionDefine>();
            node.Add<OrderConfirmer>();
        });
        FunctionDefine::Instance()->chargeSuccessCallBackParams1.Subscribe(
            [this](const NetWork::Commodity& commodity) { Balance += commodity.id; });
        Orders().mayCredit = [this] { return MayCredit; };
        // The balance stands in for the save, which is written with each credit.
        Orders().recordCredit = [this](const std::string& number) { Credited.push_back(number); };
        FunctionDefine::Instance()->chargeSuccessCallBackParams1.Subscribe([this](const NetWork::Commodity&) {
            if (Writes) Orders().Saved(Credited);
        });
        Orders().Settle(Credited, "");
    }

    static OrderConfirmer& Orders() { return *OrderConfirmer::Instance(); }
    static void Learn(const std::string& number, int coins = 1000) {
        Orders().Learn("app-" + number, number, "paypal", {.id = coins, .productId = "CoinPack0"});
    }
    static Outcome Answer(const std::string& number, const std::string& reply) {
        return Orders().Judge(
            number, NetWorkPayC::PayCenterResponse::ToObjectOrFailure<NetWorkPayC::QueryOrderResponse>(reply));
    }
    static std::string About(const std::string& number, int status) {
        return R"({"status":1,"data":{"order_no":")" + number + R"(","status":)" + ToText(status) + "}}";
    }
    static std::optional<Booked> StateOf(const std::string& number) {
        for (const auto& entry : Orders().Book().Entries()) {
            if (entry.order_no == number) return entry.state;
        }
        return std::nullopt;
    }

    int64_t Balance = 0;
    /// The orders credited in the balance, as the save records them.
    std::vector<std::string> Credited;
    /// The balance's own writes succeed.
    bool Writes = true;
    bool MayCredit = true;
};

TEST_F(OrderConfirmerTest, OnlyAFinalAnswerAboutTheOrderItselfEndsIt) {
    struct Case {
        std::string Reply;
        Outcome Expected;
        std::optional<Booked> Left;
        int64_t Credited;
    };
    const Case cases[] = {
        {About("SB1", 3), Outcome::Paid, Booked::Credited, 1000},
        {About("SB1", 0), Outcome::Pending, Booked::Pending, 0},
        {About("SB1", 1), Outcome::Pending, Booked::Pending, 0},
        {About("SB1", 2), Outcome::Ended, std::nullopt, 0},
        {About("SB1", 4), Outcome::Ended, std::nullopt, 0},
        {About("SB1", 5), Outcome::Ended, std::nullopt, 0},
        {About("SB1", 9), Outcome::Ended, std::nullopt, 0},
        {About("SB2", 3), Outcome::Pending, Booked::Pending, 0},
        {R"({"status":1,"data":{"status":3}})", Outcome::Pending, Booked::Pending, 0},
        {R"({"status":0,"data":{"order_no":"SB1","status":3}})", Outcome::Pending, Booked::Pending, 0},
        {"<html>", Outcome::Pending, Booked::Pending, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Reply);
        Relaunch();
        for (const char* twin : {"Orders.wtf", "Orders_copy.wtf"}) std::filesystem::remove(Data / twin);
        Install();
        Balance = 0;
        Learn("SB1");
        EXPECT_EQ(Answer("SB1", test.Reply), test.Expected);
        EXPECT_EQ(StateOf("SB1"), test.Left);
        EXPECT_EQ(Balance, test.Credited);
    }
    TakeLogged("speaks of order");
}

TEST_F(OrderConfirmerTest, APaidOrderIsCreditedOnceAndAnUnbookedOneNever) {
    Learn("SB1");
    EXPECT_EQ(Answer("SB1", About("SB1", 3)), Outcome::Paid);
    EXPECT_EQ(Answer("SB1", About("SB1", 3)), Outcome::Paid);
    EXPECT_EQ(Answer("SB1", About("SB1", 9)), Outcome::Ended);
    EXPECT_EQ(Answer("SB9", About("SB9", 3)), Outcome::Unknown);
    EXPECT_EQ(Balance, 1000);
    EXPECT_EQ(StateOf("SB1"), Booked::Credited);
}

TEST_F(OrderConfirmerTest, ACreditWaitsUntilItMayBeMadeAndSurvivesARelaunchMeanwhile) {
    MayCredit = false;
    Learn("SB1", 500);
    Answer("SB1", About("SB1", 3));
    RunFrames(2);
    EXPECT_EQ(std::tuple(Balance, StateOf("SB1")), std::tuple(0, Booked::Paid));

    Relaunch();
    Install();
    RunFrames(2);
    EXPECT_EQ(std::tuple(Balance, StateOf("SB1")), std::tuple(0, Booked::Paid));
    MayCredit = true;
    RunFrames(2);
    EXPECT_EQ(Balance, 500);
    EXPECT_EQ(StateOf("SB1"), Booked::Credited);
}

// A failed write or a kill between the two leaves them apart: the newer wins, and the book a tie.
TEST_F(OrderConfirmerTest, TheNewerOfTheBookAndItsCopyIsReadAndTheBookWinsATie) {
    using Book = Charge::OrderBook;
    struct Case {
        std::optional<int64_t> Main;
        std::optional<int64_t> Copy;
        const char* Read;
    };
    const Case cases[] = {
        {5, 6, "copy"},
        {6, 5, "book"},
        {5, 5, "book"},
        {std::nullopt, 5, "copy"},
        {5, std::nullopt, "book"},
        // Books of older versions have no number.
        {0, 1, "copy"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(Format("book {0}, copy {1}", test.Main.value_or(-1), test.Copy.value_or(-1)));
        for (const char* twin : {"Orders.wtf", "Orders_copy.wtf"}) std::filesystem::remove(Data / twin);
        for (const auto& [name, sequence] :
             {std::pair(Book::kName, test.Main), std::pair(Book::kCopyName, test.Copy)}) {
            const Book::Document document{{{.app_order_id = name, .order_no = "SB1"}}, sequence.value_or(0)};
            if (sequence) FileManager::Instance().SaveJSONObject(name, document);
        }
        const Book book = Book::Load();
        ASSERT_EQ(book.Entries().size(), 1u);
        EXPECT_EQ(book.Entries()[0].app_order_id, test.Read == std::string("book") ? Book::kName : Book::kCopyName);
    }
}

// Each file may be the one that the disk refuses: the book is saved only when both are.
TEST_F(OrderConfirmerTest, TheBookIsSavedOnlyWhenBothItsFilesAre) {
    Learn("SB1");
    for (const char* twin : {"Orders.wtf", "Orders_copy.wtf"}) {
        SCOPED_TRACE(twin);
        Charge::OrderBook book = Charge::OrderBook::Load();
        // Nothing can take the place of a folder.
        std::filesystem::remove(Data / twin);
        std::filesystem::create_directory(Data / twin);
        book.Add({.app_order_id = "app-SB2", .order_no = "SB2"});
        EXPECT_FALSE(book.Save());
        std::filesystem::remove(Data / twin);
        EXPECT_TRUE(book.Save());
    }
    TakeLogged("Cannot write");
    TakeLogged("cannot be read");
    TakeLogged("reserve");
}

// Dropped by an older version after 72 hours, then paid: what the checkout bought is credited, once.
TEST_F(OrderConfirmerTest, AnOrderPaidAfterAnOlderVersionDroppedItIsBookedAgainWithWhatItBought) {
    const Charge::Order order{"SB7", {.id = 700, .productId = "CoinPack1"}};
    const auto paid = NetWorkPayC::PayCenterResponse::ToObjectOrFailure<NetWorkPayC::QueryOrderResponse>(
        R"({"status":1,"data":{"order_no":"SB7","app_order_id":"app-SB7","status":3}})");
    EXPECT_TRUE(Charge::RaiseOutcome(order, paid, false));
    EXPECT_TRUE(Charge::RaiseOutcome(order, paid, false));
    EXPECT_EQ(Balance, 700);
    ASSERT_EQ(Orders().Book().Entries().size(), 1u);
    EXPECT_EQ(Orders().Book().Entries()[0].commodity.productId, "CoinPack1");
    EXPECT_EQ(Orders().Book().Entries()[0].app_order_id, "app-SB7");
    TakeLogged("is booked again");
}

// A kill between the booking and the launch's hand-over charged nothing; after it, support must settle the launch.
TEST_F(OrderConfirmerTest, OnlyABookingThatWasSentOutlivesALaunchAndARefusalEndsItAtOnce) {
    ASSERT_TRUE(Orders().BookLaunch("app-1", "paypal", {.id = 1000}));
    Relaunch();
    Install();
    EXPECT_TRUE(Orders().Book().Entries().empty());

    for (const char* id : {"app-2", "app-3"}) {
        ASSERT_TRUE(Orders().BookLaunch(id, "paypal", {.id = 1000}));
        ASSERT_TRUE(Orders().Sending(id));
    }
    Relaunch();
    Install();
    EXPECT_EQ(Orders().Unnumbered(), (std::vector<std::string>{"app-3", "app-2"}));
    EXPECT_EQ(TakeLogged("was never answered"), 2);
    Orders().Refused("app-2");
    Relaunch();
    Install();
    EXPECT_EQ(Orders().Unnumbered(), std::vector<std::string>{"app-3"});
    EXPECT_EQ(TakeLogged("was never answered"), 1);
    TakeLogged("never sent");
}

// Asked once more before it is given up; given up only on an answer that is still not final, and never once paid.
// Without the payment centre's clock, the age is what the game has seen pass: the device's calendar counts for nothing.
TEST_F(OrderConfirmerTest, AnOrderPast72HoursIsGivenUpOnlyOnAnAnswerThatIsStillNotFinal) {
    constexpr double kHours72 = OrderConfirmer::kGiveUpSeconds, kHours73 = kHours72 + 3600;
    constexpr int64_t kMin = std::numeric_limits<int64_t>::min(), kMax = std::numeric_limits<int64_t>::max();
    constexpr double kDay = 24 * 3600;
    /// Silence: a background round whose query gets no answer at all.
    const std::optional<std::string> silence;
    struct Case {
        Booked State;
        /// The time that earlier launches saw pass since it was booked.
        double Seen;
        std::optional<std::string> Reply;
        std::optional<Booked> Left;
        bool GivenUp = false;
        /// How this launch's clocks move before the answer: real time, then the calendar alone.
        double Runs = 0;
        double CalendarMoves = 0;
        /// When the device's calendar said it was booked.
        int64_t Created = 0;
    };
    const std::string paying = About("SB1", 1), failed = R"({"status":0})";
    const Case cases[] = {
        {Booked::Pending, kHours72, paying, Booked::Pending, true},
        {Booked::Pending, kHours72 - 1, paying, Booked::Pending},
        {Booked::Pending, kHours73, silence, Booked::Pending},
        {Booked::Pending, kHours73, failed, Booked::Pending},
        {Booked::Pending, kHours73, About("SB1", 3), Booked::Paid},
        {Booked::Pending, kHours73, About("SB1", 2), std::nullopt},
        {Booked::Paid, kHours73, paying, Booked::Paid},
        {Booked::Crediting, kHours73, paying, Booked::Paid},
        {Booked::Credited, kHours73, paying, Booked::Credited},
        // Time seen by this launch adds to what the earlier ones saw.
        {Booked::Pending, kHours72 - 60, paying, Booked::Pending, true, 61},
        // The calendar moves for nothing: forward while the game runs, or standing far from the booking.
        {Booked::Pending, 0, paying, Booked::Pending, false, 0, 30 * kDay},
        {Booked::Pending, 3600, paying, Booked::Pending, false, 0, kHours73},
        {Booked::Pending, 0, paying, Booked::Pending, false, 0, 0, kMin},
        {Booked::Pending, 0, paying, Booked::Pending, false, 0, -4 * kDay, kMax},
        // A damaged book may hold any number at all.
        {Booked::Pending, -kHours73, paying, Booked::Pending},
        {Booked::Pending, 1e300, paying, Booked::Pending, true},
    };
    MayCredit = false;
    for (const Case& test : cases) {
        Relaunch();
        SCOPED_TRACE(Format("{0} seen {1} s, answered {2}", static_cast<int>(test.State), test.Seen,
                            test.Reply.value_or("not")));
        Charge::OrderBook::Document book{{{.app_order_id = "app-SB1",
                                           .order_no = "SB1",
                                           .created = test.Created,
                                           .state = test.State,
                                           .seen = test.Seen}}};
        FileManager::Instance().SaveJSONObject(Charge::OrderBook::kName, book);
        FileManager::Instance().SaveJSONObject(Charge::OrderBook::kCopyName, book);
        Install();
        RunFrames(1);
        TestClock().Advance(test.Runs);
        TestClock().ShiftCalendar(test.CalendarMoves);
        if (test.Reply) {
            Answer("SB1", *test.Reply);
        } else {
            // No payment centre here, so the query of the round is never answered.
            Orders().AskNow();
            RunFrames(2);
        }
        EXPECT_EQ(StateOf("SB1"), test.Left);
        EXPECT_EQ(Orders().GivenUp().size(), test.GivenUp ? 1u : 0u);
        // Given up, it is still in the book, and named in the mail; a relaunch keeps it so.
        Relaunch();
        Install();
        EXPECT_EQ(StateOf("SB1"), test.Left);
        EXPECT_EQ(Orders().GivenUp().size(), test.GivenUp ? 1u : 0u);
    }
    EXPECT_EQ(TakeLogged("had no final answer within 72 hours"), 3);
    TakeLogged("when the game last stopped");
}

// Three days of play over two launches, the first ended by a kill: its time still counts.
TEST_F(OrderConfirmerTest, TheTimeThatALaunchSawPassOutlivesItsKill) {
    Learn("SB1");
    for (int launch = 0; launch < 2; ++launch) {
        EXPECT_TRUE(Orders().GivenUp().empty());
        TestClock().Advance(OrderConfirmer::kGiveUpSeconds / 2);
        Answer("SB1", About("SB1", 1));
        Relaunch();
        Install();
    }
    EXPECT_EQ(Orders().GivenUp().size(), 1u);
    EXPECT_EQ(TakeLogged("had no final answer within 72 hours"), 1);
}

// The payment centre said nothing for three days and then that it was paid: the coins come, once.
TEST_F(OrderConfirmerTest, AnOrderGivenUpIsStillCreditedOnceWhenItIsPaidAtLast) {
    Learn("SB1", 700);
    TestClock().Advance(OrderConfirmer::kGiveUpSeconds);
    Answer("SB1", About("SB1", 1));
    ASSERT_EQ(Orders().GivenUp().size(), 1u);
    EXPECT_FALSE(Orders().IsConfirming("CoinPack0"));
    Relaunch();
    Install();
    EXPECT_EQ(Answer("SB1", About("SB1", 3)), Outcome::Paid);
    EXPECT_EQ(Answer("SB1", About("SB1", 3)), Outcome::Paid);
    EXPECT_EQ(Balance, 700);
    EXPECT_TRUE(Orders().GivenUp().empty());
    TakeLogged("had no final answer within 72 hours");
}

#ifdef PIMLO_COUNTS_ALLOCATIONS
TEST_F(OrderConfirmerTest, AFrameInWhichNothingIsDueAllocatesNothing) {
    const auto allocationsIn = [this](int frames) {
        const long before = AllocationCount();
        RunFrames(frames);
        return AllocationCount() - before;
    };
    // One order waits for its round, and a paid one for a moment when it may be credited.
    MayCredit = false;
    Learn("SB1");
    Learn("SB2");
    Answer("SB2", About("SB2", 3));
    RunFrames(2);

    OrderConfirmer& orders = Orders();
    orders.SetEnabled(false);
    const long without = allocationsIn(30);
    orders.SetEnabled(true);
    RunFrames(1);
    EXPECT_EQ(allocationsIn(30), without);
}
#endif

}  // namespace
