#include <filesystem>
#include <limits>

#include <gmock/gmock.h>

#include "bench/Allocations.h"
#include "cash/FunctionDefine.h"
#include "cash/orders/OrderConfirmer.h"
#include "cash/paycenter/Responses.h"
#include "engine/text/Format.h"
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
        Orders().SetCreditMark([this] { return ToText(Balance); });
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

TEST_F(OrderConfirmerTest, ABookFromTheEndsOfTimeIsReadAsLongGivenUpOrStillToCome) {
    Charge::OrderBook::Document book;
    for (const auto& [number, created] : {std::pair{"SB1", std::numeric_limits<int64_t>::min()},
                                          std::pair{"SB2", std::numeric_limits<int64_t>::max()}}) {
        book.orders.push_back({.app_order_id = "app-" + std::string(number), .order_no = number, .created = created});
    }
    FileManager::Instance().SaveJSONObject(Charge::OrderBook::kName, book);
    Relaunch();
    Install();
    RunFrames(1);
    EXPECT_EQ(StateOf("SB1"), std::nullopt);
    EXPECT_EQ(StateOf("SB2"), Booked::Pending);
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
