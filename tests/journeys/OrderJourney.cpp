/*
 * Follows orders whose payment is not settled when the checkout ends: queries that fail, buyers
 * who pay later, relaunches, wrong clocks and lost saves. A test launches an order against the
 * sandbox, decides through faults and Orders.Settle() what the payment centre says, and lets the
 * game ask again. The order book, the balance, the log and the support address are then compared
 * with what the centre knows. Across the tests one rule returns: a paid order is credited once,
 * and silence neither credits nor ends one.
 */
#include <filesystem>

#include <nlohmann/json.hpp>

#include "cash/FunctionDefine.h"
#include "cash/orders/OrderConfirmer.h"
#include "engine/text/Format.h"
#include "engine/text/Url.h"
#include "framework/files/FileManager.h"
#include "framework/records/LocalRegistryManager.h"
#include "game/GameManager.h"
#include "journeys/PaymentJourney.h"
#include "sdk/save/VelmoraSaveManager.h"

using Sandbox::Fault;
using Sandbox::OrderStatus;
using Sandbox::PayCenter;
using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;

namespace {

/// Orders that outlive their checkout: their queries fail, they are still being paid, or the game stops.
class OrderJourney : public PaymentJourney {
protected:
    /// The first background round comes 10 s after a checkout, the second 30 s after that.
    static constexpr double kFirstRounds = 45;
    static constexpr const char* kConfirming = "A payment for this pack is still being confirmed";

    /// The orders that the sandbox has made, and the last of them.
    std::string LastOrder() const { return Site.Orders.All().back().Number; }
    // Queries that met a fault are counted too, since the sandbox lists them as they arrive.
    size_t QueriesFor(const std::string& number) const {
        return std::ranges::count_if(Queries(), [&](const auto& query) { return query.Field("order_no") == number; });
    }
    // A credited order stays in the book, while a declined one leaves it, so this is not the
    // number of open orders.
    static size_t Booked() { return OrderConfirmer::Instance()->Book().Entries().size(); }
    static Charge::Booked StateOf(const std::string& number) {
        for (const auto& entry : OrderConfirmer::Instance()->Book().Entries()) {
            if (entry.order_no == number) return entry.state;
        }
        // An order that has dropped out of the book fails the test instead of passing for some
        // state.
        throw std::runtime_error("Order " + number + " is not in the book");
    }

    // No outcome is given, so the order stays unpaid until the test calls Site.Orders.Settle().
    void PayAtOnceLater() { Site.Payments.SetPlan({.Step = "complete"}); }
    /// Launches an order that is still being paid and goes back home, as a player who pays later does.
    std::string LeaveAnOrderBeingPaid() {
        OpenPack();
        Click("paypal");
        Settle();
        Click("OnClose");
        Click("Close");
        return LastOrder();
    }
};

TEST_F(OrderJourney, AnOrderWhoseQueriesAllFailIsCreditedOnceWhenItIsPaidLater) {
    PayAtOnceLater();
    // Exactly as many faults as the checkout sends queries; the next one, from the background,
    // gets a true answer.
    Site.Http.Script(PayCenter::kQueryPath, Fault::CutOff(), 5);
    OpenPack();
    Click("paypal");
    Settle();
    const std::string order = LastOrder();
    EXPECT_EQ(QueriesFor(order), 5u);
    // No coins, no message of failure, and the deposit screen still open: an unanswered query says
    // neither paid nor declined.
    EXPECT_EQ(std::tuple(CoinsGained(), Failures, Panels()), std::tuple(0, 0, "deposit"));
    EXPECT_EQ(StateOf(order), Charge::Booked::Pending);
    Inspect("deposit-confirming");
    EXPECT_TRUE(State().ShowsText(kConfirming));

    Click("OnClose");
    Click("Close");
    Site.Orders.Settle(order, OrderStatus::Paid);
    // 45 s take in the rounds at 10 s and 40 s. The third would come at 160 s.
    Game().Wait(kFirstRounds);
    EXPECT_EQ(CoinsGained(), kCheapCoins);
    EXPECT_EQ(StateOf(order), Charge::Booked::Credited);
    const size_t asked = QueriesFor(order);
    Game().Wait(kFirstRounds);
    // The second wait would have room for another round, so an equal count shows that the asking
    // has stopped.
    EXPECT_EQ(QueriesFor(order), asked) << "A credited order is asked about again";
    EXPECT_EQ(CoinsGained(), kCheapCoins);
    Click("OK");
    OpenPack();
    EXPECT_FALSE(State().ShowsText(kConfirming));
}

TEST_F(OrderJourney, AnOrderStillBeingPaidIsAskedAboutAgainAtGrowingIntervalsAndCreditedOnce) {
    PayAtOnceLater();
    OpenPack();
    Click("paypal");
    Settle();
    const std::string order = LastOrder();
    EXPECT_EQ(std::tuple(CoinsGained(), Failures, Panels()), std::tuple(0, 0, "deposit"));

    // 10 s, then 30 s later, then 2 min later.
    const std::pair<double, size_t> rounds[] = {{9, 1}, {2, 2}, {28, 2}, {2, 3}, {118, 3}, {2, 4}};
    // The waits add up to points on either side of each round: one query at 9 s, two at 11 s and
    // still at 39 s, three at 41 s and still at 159 s, four at 161 s.
    for (const auto& [seconds, asked] : rounds) {
        Game().Wait(seconds);
        Settle();
        EXPECT_EQ(QueriesFor(order), asked) << "after " << seconds << " s more";
    }
    EXPECT_EQ(std::tuple(CoinsGained(), Failures), std::tuple(0, 0));
    Site.Orders.Settle(order, OrderStatus::Paid);
    // Long enough for the later, wider intervals to come round at least once after the payment.
    Game().Wait(600);
    EXPECT_EQ(CoinsGained(), kCheapCoins);
    EXPECT_EQ(Failures, 0);
}

TEST_F(OrderJourney, AnOldOrderThatFailsInTheBackgroundLeavesThePurchaseOnScreenAlone) {
    PayAtOnceLater();
    OpenPack();
    Click("paypal");
    Settle();
    const std::string old = LastOrder();
    // Bought again from the screen that stayed open, so two orders for one pack are pending
    // together.
    Click("paypal");
    Settle();
    ASSERT_EQ(Site.Orders.All().size(), 2u);

    Site.Orders.Settle(old, OrderStatus::Declined);
    Game().Wait(kFirstRounds);
    // The declined order has left the book, and the newer one remains. No failure is shown,
    // because the player is looking at another purchase.
    EXPECT_EQ(std::tuple(Failures, Panels(), Booked()), std::tuple(0, "deposit", 1u));
    EXPECT_EQ(StateOf(LastOrder()), Charge::Booked::Pending);
    Site.Orders.Settle(LastOrder(), OrderStatus::Paid);
    Game().Wait(600);
    // Only the second order was paid, so the coins of one pack are expected and not of two.
    EXPECT_EQ(std::tuple(CoinsGained(), Failures), std::tuple(kCheapCoins, 0));
}

TEST_F(OrderJourney, AnAnswerThatSpeaksOfAnotherOrderPaysNothingAndTheOrderStaysPending) {
    CompleteAtOnce();
    // Status 3 means paid, but the order number is not the one that was asked about. Crediting on
    // the status alone would pay out here.
    const char* stranger = R"({"status":1,"data":{"order_no":"SB000000000000","status":3}})";
    Site.Http.Script(PayCenter::kQueryPath, Fault::Answer(200, stranger));
    OpenPack();
    Click("cash_app");
    Settle();
    // The mismatch is logged as an error, which has to be taken or the test would fail at its end.
    EXPECT_EQ(TakeErrors("speaks of order SB000000000000"), 1);
    EXPECT_EQ(CoinsGained(), 0);
    EXPECT_EQ(StateOf(LastOrder()), Charge::Booked::Pending);

    // The fault was scripted for one query, so the background round gets the sandbox's own answer
    // and the order is credited.
    Game().Wait(kFirstRounds);
    EXPECT_EQ(CoinsGained(), kCheapCoins);
}

TEST_F(OrderJourney, ATapWhileAnOrderIsBeingConfirmedLaunchesTheNextAndEachClosesOnlyItsOwnScreen) {
    CompleteAtOnce();
    // Keeps the first order's answer back, so that it is still being confirmed when the second
    // pack is bought.
    Site.Http.Script(PayCenter::kQueryPath, Fault::Hold());
    OpenPack("Pack0");
    Click("paypal");
    // The screen may be closed only once the query has arrived; otherwise the hold might meet the
    // second order's query instead.
    AwaitRequests(PayCenter::kQueryPath);
    Click("OnClose");
    Click("Pack1");
    Click("cash_app");
    AwaitRequests(PayCenter::kCashAppPath);
    EXPECT_EQ(Site.Orders.All().size(), 2u);

    // The first order's answer must leave the second pack's screen alone, whatever it says.
    Site.Http.Script(PayCenter::kQueryPath, Fault::Hold());
    // The new hold is in place before this release, so the second order's query cannot slip
    // through with the first answer.
    Site.Http.Release();
    ASSERT_TRUE(WaitUntil([&](const DriverState&) { return CoinsGained() > 0; }));
    EXPECT_EQ(Panels(), "deposit");
    // The second order's query may reach the centre only after a release, and is then held until the next one.
    ASSERT_TRUE(WaitUntil(
        [&](const DriverState&) {
            // Released again at each look, because a query that arrives after one release waits
            // for the next.
            Site.Http.Release();
            return !Charge::IsInFlight();
        },
        30));
    Settle();
    EXPECT_EQ(Panels(), "");
    // More than the cheapest pack shows that the second order was credited as well as the first.
    EXPECT_GT(CoinsGained(), kCheapCoins);
}

TEST_F(OrderJourney, ALaunchThatIsNeverAnsweredSaysFailedAndKeepsItsBookingForTheOperator) {
    // Has to be set before Start(), which launches the game with these options.
    Options.KeepsLog = true;
    Start();
    // Five cuts for one launch, so none of its tries gets an answer.
    Site.Http.Script(PayCenter::kPaypalPath, Fault::CutOff(), 5);
    OpenPack();
    Click("paypal");
    Settle();
    const auto log = Game().TakeLog();
    // The failure is told once for the whole launch and not for each try.
    EXPECT_EQ(std::ranges::count_if(log, [](const std::string& line) { return Strings::Contains(line, "Failed"); }), 1);
    EXPECT_EQ(Panels(), "deposit");

    // Its booking stays, without a number, for the operator and for support.
    const std::string appOrderId = Site.Http.Requests(PayCenter::kPaypalPath).back().Field("app_order_id");
    const std::string settlement =
        Format("settle it by app order id {0}, user id {1}", appOrderId, FunctionDefine::Instance()->userId);
    EXPECT_EQ(std::ranges::count_if(log, [&](const std::string& line) { return Strings::Contains(line, settlement); }),
              1);
    ASSERT_EQ(Booked(), 1u);
    // The app order id is sent with the request, so it is known even though no order number ever
    // came back. It is what operator and support can look the purchase up by.
    EXPECT_EQ(OrderConfirmer::Instance()->Book().Entries()[0].app_order_id, appOrderId);
    Click("Button");
    State();
    EXPECT_THAT(Urls, ElementsAre(HasSubstr("Unanswered%20purchases%3A%20" + Url::Escape(appOrderId))));
}

// Only a launch that went out and was never answered leaves a booking without a number for the operator.
TEST_F(OrderJourney, ALaunchRefusedWithAnAnswerLeavesNoBookingButOneThatCannotBeReadKeepsIt) {
    struct Answer {
        const char* Name;
        std::optional<Fault> Reply;
        bool KeepsBooking;
    };
    // An empty reply leaves the answer to the sandbox, whose plan below refuses outright. The last
    // column tells whether the centre's decision stays unknown: a page that cannot be read or a
    // 502 does not say whether an order was made, a clear refusal does.
    const Answer answers[] = {
        {"a refusal of the centre", std::nullopt, false},
        {"a refusal that names its cause", Fault::Answer(200, R"({"info":"","status":0,"error":{"error_code":7}})"),
         false},
        {"a refused request", Fault::Answer(403, "Forbidden"), false},
        {"a broken reply", Fault::Answer(200, "<html>"), true},
        {"a failing server", Fault::Answer(502, "Bad gateway"), true},
    };
    Options.KeepsLog = true;
    Start();
    Site.Payments.SetPlan({.RefuseOutright = true});
    OpenPack();
    size_t kept = 0;
    std::vector<std::string> keptIds, endedIds;
    // Five answers over three channels make 15 launches. Two of the answers keep their booking, so
    // 6 bookings should remain and 9 should be gone.
    for (const Answer& answer : answers) {
        for (const auto& [channel, path] :
             {std::pair("paypal", PayCenter::kPaypalPath), std::pair("cash_app", PayCenter::kCashAppPath),
              std::pair("credit_card", PayCenter::kCardPath)}) {
            SCOPED_TRACE(Format("{0} of {1}", answer.Name, channel));
            // Scripted for a single request, so each launch needs its own.
            if (answer.Reply) Site.Http.Script(path, *answer.Reply);
            if (channel == std::string("credit_card")) {
                FillInCard();
                Click("OnConfirm");
            } else {
                Click(channel);
            }
            Settle();
            // The card form may still lie over the deposit screen, and the next channel's button
            // is on the latter.
            if (Panels() == "card") Click("_OnClose_");
            kept += answer.KeepsBooking ? 1 : 0;
            EXPECT_EQ(OrderConfirmer::Instance()->Unnumbered().size(), kept);
            (answer.KeepsBooking ? keptIds : endedIds).push_back(Site.Http.Requests(path).back().Field("app_order_id"));
        }
    }
    EXPECT_TRUE(Site.Orders.All().empty());
    EXPECT_EQ(Booked(), kept);
    // Read back after a relaunch, so the bookings without a number must have been written to disk.
    Start();
    EXPECT_EQ(Booked(), kept);
    const auto log = Game().TakeLog();
    EXPECT_EQ(
        std::ranges::count_if(log, [](const std::string& line) { return Strings::Contains(line, "never answered"); }),
        kept);
    // Support hears of those alone.
    OpenPack();
    Click("Button");
    // Brings the address opened by the click into `Urls`.
    State();
    ASSERT_EQ(Urls.size(), 1u);
    for (const std::string& id : keptIds) EXPECT_THAT(Urls[0], HasSubstr(Url::Escape(id)));
    for (const std::string& id : endedIds) EXPECT_THAT(Urls[0], Not(HasSubstr(Url::Escape(id))));
}

// The version before this one rewrites the save without the numbers of its credits whenever it opens the data.
TEST_F(OrderJourney, ASaveThatDoesNotSayWhatItCreditedCreditsNothingAgainButALostOneStillDoes) {
    CompleteAtOnce();
    // Three packs, so that both the save and the book hold several credits.
    for (const char* pack : {"Pack0", "Pack1", "Pack2"}) {
        OpenPack(pack);
        Click("paypal");
        Settle();
        Click("OK");
    }
    const int64_t paid = CoinsGained();
    ASSERT_GT(paid, 0);
    const int64_t coins = Coins();
    // Takes the list of credited orders out of a save file. With `whole` false the game progress
    // goes too, which leaves a file that can be salvaged for its coins but not read in full.
    const auto withoutCredits = [](std::string_view file, bool whole) {
        auto save = nlohmann::ordered_json::parse(FileManager::Instance().GetTextFile(file.data(), false));
        save.erase("creditedOrders");
        if (!whole) save.erase("gameSave");
        FileManager::Instance().SaveTextFile(file.data(), save.dump(), true);
    };
    // As the older version writes it, and as a damaged save that is salvaged for its coins.
    withoutCredits("GameSave.json", true);
    Start();
    // The wait covers the background rounds, so an order that was wrongly taken for uncredited
    // would have time to pay again.
    Game().Wait(kFirstRounds);
    EXPECT_EQ(Coins(), coins);
    // Both the save and its older copy are changed, so the game cannot fall back on an undamaged
    // one.
    for (const char* file : {"GameSave.json", "GameSave_old.json"}) withoutCredits(file, false);
    Start();
    Game().Wait(kFirstRounds);
    EXPECT_EQ(Coins(), coins);
    // Reading the damaged saves logs errors. They are expected here, so they are removed without
    // counting them.
    TakeErrors("Cannot read");
    Start();
    EXPECT_EQ(Coins(), coins);

    // Both lost: the fresh start gets what was paid, as the book knows it.
    for (const char* twin : {"GameSave.wtf", "GameSave_old.wtf"}) std::filesystem::remove(Data.Path() + "/" + twin);
    Start();
    Game().Wait(1);
    // With no save left there is no balance that could already hold the credits, so all three
    // packs are paid on top of the starting coins.
    EXPECT_EQ(Coins(), VelmoraSaveManager::kStartingCoins + paid);
}

TEST_F(OrderJourney, APendingOrderOutlivesARelaunchAndIsCreditedOnceThere) {
    PayAtOnceLater();
    OpenPack();
    Click("paypal");
    Settle();
    const std::string order = LastOrder();

    // Asked about as soon as the next launch has started, and again on each return to the foreground.
    Start();
    // The first query was the checkout's, the second is the new launch's.
    AwaitRequests(PayCenter::kQueryPath, 2);
    Settle();
    EXPECT_EQ(QueriesFor(order), 2u);
    EXPECT_EQ(StateOf(order), Charge::Booked::Pending);
    Site.Orders.Settle(order, OrderStatus::Paid);
    // The return to the foreground asks at once, so the test need not wait for the next interval.
    Game().SetInBackground(true);
    Game().SetInBackground(false);
    Settle();
    Game().Wait(1);
    EXPECT_EQ(CoinsGained(), kCheapCoins);
    EXPECT_TRUE(State().FindButton("OK")) << "The credit is not shown";

    const int64_t balance = Coins();
    Start();
    // The relaunch must find the order marked as credited and leave the balance alone.
    Game().Wait(kFirstRounds);
    EXPECT_EQ(Coins(), balance);
}

TEST_F(OrderJourney, ACreditThatComesDuringARunWaitsForItsPause) {
    PayAtOnceLater();
    const std::string order = LeaveAnOrderBeingPaid();
    Site.Orders.Settle(order, OrderStatus::Paid);
    Click("Play");
    AwaitScreen("GameScreen");
    Game().SetAutoplay(true);
    Game().Wait(kFirstRounds);
    // The game has learnt of the payment but holds the coins back until the run is interrupted.
    EXPECT_EQ(StateOf(order), Charge::Booked::Paid);
    // The run collects coins of its own.
    const int64_t beforePause = Coins();
    // Whatever has been gained so far comes from the run, and it must be less than the pack would
    // bring.
    EXPECT_LT(CoinsGained(), kCheapCoins);
    Game().SetAutoplay(false);
    Click("Pause");
    Game().Wait(1);
    EXPECT_EQ(StateOf(order), Charge::Booked::Credited);
    // Measured from just before the pause, so the run's own coins do not hide a missing credit. At
    // least, because a few more may be picked before the pause takes hold.
    EXPECT_GE(Coins() - beforePause, kCheapCoins);
    EXPECT_TRUE(State().FindButton("OK")) << "The credit is not shown";
}

TEST_F(OrderJourney, AnOrderThatTheCentresClockShowsPast72HoursIsGivenUpNamedToSupportAndCreditedIfPaidLater) {
    Options.KeepsLog = true;
    Start();
    PayAtOnceLater();
    OpenPack();
    Click("paypal");
    Settle();
    // A copy, since the number and app order id are needed long after the order has changed.
    const Sandbox::Order order = Site.Orders.All().back();
    // One minute short of the limit the order must still be alive. The next move of 120 s takes it
    // one minute past. Only the centre's clock moves, not the game's.
    Site.Orders.MoveClock(OrderConfirmer::kGiveUpSeconds - 60);
    Start();
    EXPECT_TRUE(OrderConfirmer::Instance()->GivenUp().empty());
    Site.Orders.MoveClock(120);
    Start();
    ASSERT_EQ(OrderConfirmer::Instance()->GivenUp().size(), 1u);
    const auto log = Game().TakeLog();
    const std::string settlement = Format("app order id {0}, order number {1}, user id {2}", order.AppOrderId,
                                          order.Number, FunctionDefine::Instance()->userId);
    EXPECT_EQ(std::ranges::count_if(log, [&](const std::string& line) { return Strings::Contains(line, settlement); }),
              1);
    OpenPack();
    // A given-up order no longer holds the notice on the pack's screen; support hears of it
    // instead.
    EXPECT_FALSE(State().ShowsText(kConfirming));
    Click("Button");
    State();
    EXPECT_THAT(
        Urls,
        ElementsAre(HasSubstr(Url::Escape(Format("Unsettled orders: {0} ({1})", order.AppOrderId, order.Number)))));

    // Not asked about in the background any more, but at each launch; paid at last, it is credited once.
    const int64_t before = Coins();
    const size_t asked = QueriesFor(order.Number);
    Game().Wait(kFirstRounds);
    EXPECT_EQ(QueriesFor(order.Number), asked);
    Site.Orders.Settle(order.Number, OrderStatus::Paid);
    // The launch asks about given-up orders once more, which is how the late payment is found.
    Start();
    Game().Wait(1);
    EXPECT_EQ(Coins() - before, kCheapCoins);
    // Another launch and its rounds must not pay the same order again.
    Start();
    Game().Wait(kFirstRounds);
    EXPECT_EQ(Coins() - before, kCheapCoins);
    // Once credited, the order leaves the given-up list as well.
    EXPECT_TRUE(OrderConfirmer::Instance()->GivenUp().empty());
}

// Three days offline: silence is no answer, and gives nothing up.
TEST_F(OrderJourney, AnOrderPast72HoursWhoseQueriesGetNoAnswerIsNotGivenUp) {
    // The centre's answers carry no time, so the age of the order comes from what the book itself
    // has noted.
    Site.Payments.SetPlan({.Step = "complete", .Timeless = true});
    const std::string order = LeaveAnOrderBeingPaid();
    auto book =
        *FileManager::Instance().GetJSONObject<Charge::OrderBook::Document>(Charge::OrderBook::kName, false, false);
    // Makes every booked order look 73 hours old, one hour past the limit. Both copies of the book
    // are rewritten, so that neither brings the young order back.
    for (auto& entry : book.orders) entry.seen = OrderConfirmer::kGiveUpSeconds + 3600;
    for (const char* name : {Charge::OrderBook::kName, Charge::OrderBook::kCopyName})
        FileManager::Instance().SaveJSONObject(name, book);

    // Far more cuts than there will be queries, so that no answer gets through until Unscript().
    Site.Http.Script(PayCenter::kQueryPath, Fault::CutOff(), 1000);
    // The checkout's own query was answered. Counting first lets the check below skip what came
    // before the cuts.
    const size_t answered = Queries().size();
    Start();
    Game().Wait(kFirstRounds);
    const auto unanswered = Queries() | std::views::drop(answered);
    // Without at least two queries the following check would prove little: it would also hold for
    // an empty list.
    ASSERT_GE(std::ranges::distance(unanswered), 2);
    EXPECT_TRUE(std::ranges::all_of(unanswered, &Sandbox::Request::Faulted));
    EXPECT_TRUE(OrderConfirmer::Instance()->GivenUp().empty());
    EXPECT_TRUE(OrderConfirmer::Instance()->IsConfirming("CoinPack0"));

    Site.Http.Unscript(PayCenter::kQueryPath);
    Start();
    // The first real answer says that the order is still unpaid, and together with its age that is
    // enough to give it up.
    EXPECT_EQ(OrderConfirmer::Instance()->GivenUp().size(), 1u);
}

// The player moves the date to hurry a gift, or the phone comes back from a flat battery with the wrong one.
TEST_F(OrderJourney, AnOrderStillBeingPaidOutlivesAnyMoveOfTheCalendarAndIsCreditedOnce) {
    constexpr double kDay = 24 * 3600;
    struct Move {
        const char* Name;
        double BeforeBooking;
        double AfterBooking;
    };
    // The first two jump ahead over the limit after the booking. The third books with a calendar
    // four days slow and then corrects it, which looks like an age of four days though hardly any
    // time has passed.
    const Move moves[] = {
        {"73 hours ahead", 0, OrderConfirmer::kGiveUpSeconds + 3600},
        {"30 days ahead", 0, 30 * kDay},
        {"booked 4 days behind, then put right", -4 * kDay, 4 * kDay},
    };
    PayAtOnceLater();
    // Two sources of time and three moves make six rounds. Age must not be taken from the calendar
    // in either case.
    for (const bool centreTellsTime : {true, false}) {
        for (const Move& move : moves) {
            SCOPED_TRACE(Format("{0}, {1}", move.Name, centreTellsTime ? "by the centre's clock" : "by the game's"));
            Site.Payments.SetPlan({.Step = "complete", .Timeless = !centreTellsTime});
            Start();
            Game().ShiftCalendar(move.BeforeBooking);
            const std::string order = LeaveAnOrderBeingPaid();
            const int64_t before = Coins();

            // Asked again in this launch and the next, and still being paid each time.
            Game().ShiftCalendar(move.AfterBooking);
            // Counted before the return to the foreground, so that the wait below is for a new
            // query and not an old one.
            const size_t asked = Queries().size();
            Game().SetInBackground(true);
            Game().SetInBackground(false);
            AwaitRequests(PayCenter::kQueryPath, asked + 1);
            Settle();
            // Asks a second time, from a fresh launch, with the calendar still moved.
            Start();
            Settle();
            EXPECT_EQ(StateOf(order), Charge::Booked::Pending);
            EXPECT_TRUE(OrderConfirmer::Instance()->GivenUp().empty());

            Site.Orders.Settle(order, OrderStatus::Paid);
            Game().SetInBackground(true);
            Game().SetInBackground(false);
            Game().Wait(1);
            EXPECT_EQ(Coins() - before, kCheapCoins);
            // Closes the credit's message, so that the next round does not start under it.
            Click("OK");
            Start();
            Game().Wait(kFirstRounds);
            EXPECT_EQ(Coins() - before, kCheapCoins);
        }
    }
}

TEST_F(OrderJourney, AnOrderStillBeingPaidAfter72HoursIsAskedOnceMoreAndCreditedWhenPaid) {
    PayAtOnceLater();
    OpenPack();
    Click("paypal");
    Settle();
    const int64_t before = Coins();
    Game().ShiftCalendar(OrderConfirmer::kGiveUpSeconds + 3600);
    Site.Orders.Settle(LastOrder(), OrderStatus::Paid);
    // The order is past the limit by the calendar and already paid. The launch must hear the
    // answer before it decides, or the payment would be lost.
    Start();
    Settle();
    Game().Wait(1);
    EXPECT_EQ(Coins() - before, kCheapCoins);
    EXPECT_EQ(StateOf(LastOrder()), Charge::Booked::Credited);
}

// Paid with no buyer waiting, as after a relaunch: the save on disk holds what was bought as soon as the book says
// credited.
TEST_F(OrderJourney, WhatALateCreditPaysIsOnDiskAtOnce) {
    Start();
    // Reads the file and not the running game, so a credit that is only in memory does not pass.
    const auto saved = [] {
        return FileManager::Instance().GetJSONObject<VelmoraGameSaveContainer>("GameSave.json", false, false);
    };
    const auto offers = LocalRegistryManager::Config().Offers;
    const auto find = [&](const auto& holds) { return *std::ranges::find_if(offers, holds); };
    // The pointers lead to the configuration's own offers, so the changes made below reach what
    // the game reads. The character must be one that is not owned yet, or the check for it would
    // hold before the credit.
    const std::shared_ptr<Offer> bought[] = {
        find([](const auto& offer) { return offer->Id.Value() == "CoinPack0"; }),
        find([](const auto& offer) { return offer->Content.Value() == Offer::kRemoveAds; }),
        find([](const auto& offer) {
            return offer->Content.Value() == Offer::kCharacter && !GameManager::IsCharacterOwned(offer->Id);
        }),
    };
    OrderConfirmer& orders = *OrderConfirmer::Instance();
    for (const auto& offer : bought) {
        SCOPED_TRACE(offer->Id.Value());
        const auto before = saved();
        const std::string number = "SB" + offer->Id.Value();
        // Taken before the offer changes. For coins its `id` carries the amount bought, which the
        // check below adds to the old balance.
        const NetWork::Commodity commodity{
            .id = static_cast<int>(offer->Amount.Value()), .amount = offer->DollarValue, .productId = offer->Id};
        // Puts the order into the book and then judges an answer directly, with no checkout and no
        // query.
        orders.Learn("app-" + number, number, "paypal", commodity);
        // What was bought is paid, whatever the offer has come to since.
        offer->Amount = offer->Amount.Value() * 2;
        // Doubling amount and price makes the two sources tell apart: a credit worked out from the
        // current offer would come to twice what is expected.
        offer->DollarValue *= 2;
        // Status 3 in the answer marks the order as paid.
        orders.Judge(number, NetWorkPayC::PayCenterResponse::ToObjectOrFailure<NetWorkPayC::QueryOrderResponse>(
                                 R"({"status":1,"data":{"status":3,"order_no":")" + number + R"("}})"));
        EXPECT_EQ(StateOf(number), Charge::Booked::Credited);
        // Read straight after the judgement, with no frame in between, so a save put off until
        // later would fail here.
        const auto after = saved();
        EXPECT_FLOAT_EQ(after->PlayerValue, before->PlayerValue + static_cast<float>(commodity.amount));
        // The number is stored with the goods, which lets a later launch see that this order has
        // been paid out.
        EXPECT_THAT(after->CreditedOrders.value_or(std::vector<std::string>()), testing::Contains(number));
        if (offer->Content.Value() == Offer::kCharacter) {
            EXPECT_TRUE(after->GameSave->OwnedCharacters.contains(offer->Id.Value()));
        } else if (offer->Content.Value() != Offer::kRemoveAds) {
            EXPECT_EQ(after->CurrencyAmount.Value(), before->CurrencyAmount.Value() + commodity.id);
        }
        Click("OK");
    }
}

TEST_F(OrderJourney, NoCardFieldReachesTheLogWhateverTheServerQuotes) {
    Options.KeepsLog = true;
    Start();
    CompleteAtOnce();
    // Comes from one of three places: the card form is closed, an open deposit screen is left as
    // it is, and with no panel left the message is confirmed and the pack opened again.
    const auto backToTheDepositScreen = [&] {
        if (Panels() == "card") Click("_OnClose_");
        if (!Panels().empty()) return;
        Click("OK");
        OpenPack();
    };
    OpenPack();
    // The fields are quoted once in a reply that succeeds by its HTTP status and once in one that
    // fails, since the two may be logged in different ways.
    for (const int status : {200, 422}) {
        for (const char* channel : {"paypal", "cash_app"}) {
            Site.Http.Script(channel == std::string("paypal") ? PayCenter::kPaypalPath : PayCenter::kCashAppPath,
                             Fault::Echo(status));
            Site.Http.Script(PayCenter::kQueryPath, Fault::Echo(status));
            Click(channel);
            Settle();
            backToTheDepositScreen();
        }
        Site.Http.Script(PayCenter::kCardPath, Fault::Echo(status));
        Site.Http.Script(PayCenter::kQueryPath, Fault::Echo(status));
        FillInCard();
        Click("OnConfirm");
        Settle();
        backToTheDepositScreen();
    }
    const auto log = Game().TakeLog();
    // Shows that the card request was logged at all; an empty log would pass the checks below.
    ASSERT_THAT(log, testing::Contains(HasSubstr("payments/credit_card")));
    // The sandbox quotes fields as key=value and as JSON members; the values that are too short to search for
    // alone are found by their keys. The short ones, and the card's year, are searched as words of their own: the
    // random nonces, order numbers and app order ids hold them now and then.
    const char* traces[] = {kCardNumber, "Tester", "ada@example.com", "card_number", "first_name", "last_name"};
    const char* words[] = {"cvc", "month", "year", "email", "2039"};
    for (const std::string& line : log) {
        for (const char* trace : traces) EXPECT_THAT(line, Not(HasSubstr(trace)));
        // A word counts when no letter or digit touches it: "year=2039" is caught, while an order
        // number such as SB0020391 is not.
        for (const char* word : words)
            EXPECT_THAT(line, Not(ContainsRegex(Format("(^|[^0-9A-Za-z]){0}([^0-9A-Za-z]|$)", word))));
    }
}

}  // namespace
