#include <filesystem>
#include <limits>
#include <variant>

#include <gmock/gmock.h>

#include "bench/Allocations.h"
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

// Asked once more before it is given up; given up only on an answer that is still not final, and never once paid.
TEST_F(OrderConfirmerTest, AnOrderPast72HoursIsGivenUpOnlyOnAnAnswerThatIsStillNotFinal) {
    constexpr int64_t kMin = std::numeric_limits<int64_t>::min(), kMax = std::numeric_limits<int64_t>::max();
    constexpr int64_t kHours72 = OrderConfirmer::kGiveUpSeconds, kHours73 = kHours72 + 3600;
    struct Case {
        Booked State;
        /// How long ago it was booked, or when.
        std::variant<int64_t, int64_t> Created;
        std::optional<std::string> Reply;
        std::optional<Booked> Left;
    };
    const std::string paying = About("SB1", 1), failed = R"({"status":0})";
    const auto ago = [](int64_t seconds) { return std::variant<int64_t, int64_t>(std::in_place_index<0>, seconds); };
    const auto at = [](int64_t time) { return std::variant<int64_t, int64_t>(std::in_place_index<1>, time); };
    const Case cases[] = {
        {Booked::Pending, ago(kHours72), paying, std::nullopt},
        {Booked::Pending, ago(kHours72 - 1), paying, Booked::Pending},
        {Booked::Pending, ago(kHours73), std::nullopt, Booked::Pending},
        {Booked::Pending, ago(kHours73), failed, Booked::Pending},
        {Booked::Pending, ago(kHours73), About("SB1", 3), Booked::Paid},
        {Booked::Paid, ago(kHours73), paying, Booked::Paid},
        {Booked::Crediting, ago(kHours73), paying, Booked::Paid},
        {Booked::Credited, ago(kHours73), paying, Booked::Credited},
        // A damaged book may hold any time at all.
        {Booked::Pending, at(kMin), paying, std::nullopt},
        {Booked::Pending, at(kMax), paying, Booked::Pending},
    };
    MayCredit = false;
    for (const Case& test : cases) {
        Relaunch();
        // The clock of the test moves only when told to.
        const int64_t now = static_cast<int64_t>((DateTime::UtcNow() - DateTime::UnixEpoch()).TotalSeconds());
        const int64_t created = test.Created.index() == 0 ? now - std::get<0>(test.Created) : std::get<1>(test.Created);
        SCOPED_TRACE(
            Format("{0} since {1}, answered {2}", static_cast<int>(test.State), created, test.Reply.value_or("not")));
        Charge::OrderBook::Document book{
            {{.app_order_id = "app-SB1", .order_no = "SB1", .created = created, .state = test.State}}};
        FileManager::Instance().SaveJSONObject(Charge::OrderBook::kName, book);
        FileManager::Instance().SaveJSONObject(Charge::OrderBook::kCopyName, book);
        Install();
        RunFrames(1);
        if (test.Reply) Answer("SB1", *test.Reply);
        EXPECT_EQ(StateOf("SB1"), test.Left);
    }
    EXPECT_EQ(TakeLogged("had no final answer within 72 hours"), 2);
    TakeLogged("when the game last stopped");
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
