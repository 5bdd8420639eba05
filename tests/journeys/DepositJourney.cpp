/*
 * Buys packs and characters through the game's own screens against a sandbox payment site, and
 * checks what is credited, which panels stay open and what the buyer is told. A typical test sets
 * how orders end, scripts a fault or a held answer for one path, taps a payment method and lets
 * things settle. Held answers let a test close or change screens while a request is under way.
 */
#include "cash/DepositInfoUI.h"
#include "journeys/PaymentJourney.h"
#include "sdk/save/VelmoraSaveManager.h"
#include "sdk/store/InAppManager.h"
#include "sdk/store/OfferManager.h"

using Sandbox::Fault;
using Sandbox::OrderStatus;
using Sandbox::PayCenter;
using testing::ElementsAre;

namespace {

using DepositJourney = PaymentJourney;

TEST_F(DepositJourney, APaidPackIsCreditedOnceAndSurvivesARestart) {
    CompleteAtOnce();
    // Read before the purchase, because the check below is on the growth by the pack's price,
    // 4.99.
    const float valueBefore = VelmoraSaveManager::Instance().GameSaveContainer().PlayerValue;
    Click("Coins");
    Game().Wait(1);
    Inspect("coin-shop");
    Click("Pack2");
    Game().Wait(1);
    Inspect("deposit");
    EXPECT_TRUE(State().ShowsText("$4.99"));
    Click("cash_app");
    Settle();

    EXPECT_EQ(Site.Http.Requests(PayCenter::kCashAppPath).at(0).Field("amount"), "4.99");
    EXPECT_EQ(CoinsGained(), 6500);
    EXPECT_FLOAT_EQ(VelmoraSaveManager::Instance().GameSaveContainer().PlayerValue, valueBefore + 4.99f);
    EXPECT_EQ(Panels(), "");
    Click("OK");
    EXPECT_FALSE(IsShopOpen());

    // The balance is noted before the restart, so the comparison shows that the credit came back
    // from the save.
    const int64_t balance = Coins();
    Start();
    EXPECT_EQ(Coins(), balance);
}

TEST_F(DepositJourney, WhateverGoesWrongCreditsNothingUntilPaidAndThePlayerCanTryAgain) {
    struct Mishap {
        const char* Path;
        // An answer, even a useless one, is scripted once. A dropped connection is tried again, so
        // it takes several drops in a row to make the purchase come to nothing.
        Sandbox::Fault Fault;
        int Times;
    };
    // Each of these launches no order, or leaves one without a final answer.
    const Mishap mishaps[] = {
        {PayCenter::kPaypalPath, Fault::Answer(200, R"({"status":0})"), 1},
        {PayCenter::kPaypalPath, Fault::Answer(200, R"({"status":1})"), 1},
        {PayCenter::kPaypalPath, Fault::Answer(200, "<html>"), 1},
        {PayCenter::kPaypalPath, Fault::Answer(503, ""), 1},
        {PayCenter::kPaypalPath, Fault::CutOff(), 5},
        {PayCenter::kQueryPath, Fault::Answer(200, R"({"status":1})"), 1},
        {PayCenter::kQueryPath, Fault::Answer(500, R"({"status":1,"data":{"status":3}})"), 1},
        {PayCenter::kQueryPath, Fault::CutOff(), 5},
    };
    CompleteAtOnce();
    OpenPack();
    for (const Mishap& mishap : mishaps) {
        SCOPED_TRACE(mishap.Path + (" " + mishap.Fault.Substitute.Body));
        // The fault has to be in place before the tap that sends the request.
        Site.Http.Script(mishap.Path, mishap.Fault, mishap.Times);
        Click("paypal");
        Settle();
        // The totals run over all rounds, so a credit that arrives late from an earlier mishap
        // fails here too. The deposit panel must still be open, as the next round taps the same
        // button.
        EXPECT_EQ(std::tuple(Failures, CoinsGained(), Panels()), std::tuple(0, 0, "deposit"));
    }
    // A declined order is a final answer, so this time the failure count goes up to 1, still
    // without coins.
    CompleteAtOnce(OrderStatus::Declined);
    Click("paypal");
    Settle();
    EXPECT_EQ(std::tuple(Failures, CoinsGained(), Panels()), std::tuple(1, 0, "deposit"));

    CompleteAtOnce();
    Click("paypal");
    Settle();
    EXPECT_EQ(CoinsGained(), kCheapCoins);
    // The three orders whose answers went astray were paid all the same.
    Click("OK");
    Game().Wait(45);
    // The launches of the three query mishaps had gone through, so their orders exist and are
    // credited during the wait: 3 late ones and the 1 just bought make 4. The launch mishaps add
    // nothing.
    EXPECT_EQ(CoinsGained(), 4 * kCheapCoins);
}

TEST_F(DepositJourney, AServerThatIsDownLeavesTheScreenUsable) {
    Site.Http.Stop();
    OpenPack();
    Click("paypal");
    // Short enough that the app has not given up yet, so the waiting state can be seen; Settle
    // then lets it run out, and the panel must still close.
    Game().Wait(0.5);
    EXPECT_TRUE(IsWaiting());
    Inspect("deposit-waiting");
    Settle();
    Click("OnClose");
    EXPECT_EQ(Panels(), "");
}

TEST_F(DepositJourney, RetriesKeepTheirNonceAndNoTapMeanwhileMakesASecondCharge) {
    CompleteAtOnce();
    // Two drops make the third attempt the one that gets an answer.
    Site.Http.Script(PayCenter::kPaypalPath, Fault::CutOff(), 2);
    OpenPack();
    Click("paypal");
    ASSERT_TRUE(WaitUntil([&](const DriverState&) {
        // Until the last attempt is under way: a tap after its answer is a new purchase.
        if (Site.Http.Requests(PayCenter::kPaypalPath).size() < 3) Game().Click("paypal");
        return Panels().empty();
    }));

    const auto launches = Site.Http.Requests(PayCenter::kPaypalPath);
    // Two dropped attempts and one answered make 3; a tap that started another purchase would add
    // a request.
    ASSERT_EQ(launches.size(), 3u);
    // The first and last attempt share a nonce, and the site ends up with a single order.
    EXPECT_EQ(launches[0].Field("nonce"), launches[2].Field("nonce"));
    EXPECT_EQ(Site.Orders.All().size(), 1u);
    EXPECT_EQ(CoinsGained(), kCheapCoins);
}

TEST_F(DepositJourney, PayingForACheapPackNeverCreditsTheDearOneOpenedMeanwhile) {
    CompleteAtOnce();
    Site.Http.Script(PayCenter::kPaypalPath, Fault::Hold());
    OpenPack("Pack0");
    Click("paypal");
    // The cheap pack's request must have reached the site before its panel closes, or there would
    // be no payment under way when the dear pack opens.
    AwaitRequests(PayCenter::kPaypalPath);
    Click("OnClose");
    Click("Pack3");
    EXPECT_TRUE(State().ShowsText("$9.99"));
    Site.Http.Release();
    Settle();
    // The credit follows the order that was paid, not the pack on show when the answer comes.
    EXPECT_EQ(CoinsGained(), kCheapCoins);
}

TEST_F(DepositJourney, AnOrderPaidAfterEveryScreenHasClosedStillCreditsAndTheShopOpensAgain) {
    CompleteAtOnce();
    // Only the status query is held: the order is launched as usual, and its result arrives after
    // both the panel and the shop have closed.
    Site.Http.Script(PayCenter::kQueryPath, Fault::Hold());
    OpenPack();
    Click("paypal");
    AwaitRequests(PayCenter::kQueryPath);
    Click("OnClose");
    Click("Close");
    Site.Http.Release();
    Settle();
    EXPECT_EQ(CoinsGained(), kCheapCoins);

    Click("OK");
    Click("Coins");
    Game().Wait(1);
    EXPECT_TRUE(IsShopOpen());
}

TEST_F(DepositJourney, TheBackKeyReachesTheShopOnlyOnceThePanelsHaveGone) {
    // Presses the back key once and tells whether the shop is still open a second later.
    const auto shopSurvivesBack = [&] {
        Game().Back();
        Game().Wait(1);
        return IsShopOpen();
    };
    // The key is tried over the deposit panel, then over the card form, and last with both closed,
    // when it must close the shop and go no further.
    OpenPack();
    EXPECT_TRUE(shopSurvivesBack());
    Click("credit_card");
    EXPECT_TRUE(shopSurvivesBack());
    Click("_OnClose_");
    Click("OnClose");
    EXPECT_FALSE(shopSurvivesBack());
    EXPECT_EQ(State().FindButton("Yes"), nullptr) << "The same key also reached the home screen";
}

TEST_F(DepositJourney, LeavingWithoutPayingGivesTheSelectorItsBackKeyAndALatePaymentStillUnlocks) {
    // A reference to the live progress, so both size checks below see the current state without
    // fetching it again.
    const auto& owned = VelmoraSaveManager::Instance().Progress().OwnedCharacters;
    CompleteAtOnce();
    Site.Http.Script(PayCenter::kQueryPath, Fault::Hold());
    Click("Characters");
    // Swipes left until a character for sale comes up. After ten swipes without one the loop ends,
    // and the tap on Buy has nothing to find.
    for (int swipes = 0; swipes < 10 && !State().FindButton("Buy"); ++swipes) {
        Game().Down({0.8f, 0.45f});
        for (const float x : {0.7f, 0.5f, 0.3f}) Game().Move({x, 0.45f});
        Game().Up();
        Game().Wait(3);
    }
    Click("Buy");
    Click("paypal");
    AwaitRequests(PayCenter::kQueryPath);

    Click("OnClose");
    // With the panel gone, this key press must reach the selector and lead home.
    Game().Back();
    AwaitScreen("HomeScreen");
    // The query is still held, so only the first character is owned; the release below brings the
    // second.
    EXPECT_EQ(owned.size(), 1u);

    Site.Http.Release();
    Settle();
    EXPECT_EQ(owned.size(), 2u);
}

TEST_F(DepositJourney, ABuyerHearsOfItsOwnOfferAndOfThePlayerLeaving) {
    std::vector<std::string> heard;
    // Notes each callback as the offer's id and whether it was paid, for example "CoinPack1 True".
    // A callback without an offer is noted as "null".
    const auto buy = [&](const char* id) {
        InAppManager::Instance().PurchaseInApp(
            OfferManager::Instance().GetOfferById(id), [&](bool paid, const auto& offer) {
                heard.push_back(Format("{0} {1}", offer ? offer->Id.Value() : "null", paid));
            });
    };
    CompleteAtOnce();
    buy("CoinPack0");
    // Asked for right after CoinPack0, it takes that one's place: the panel shows its price, and
    // only its buyer is told of the payment.
    buy("CoinPack1");
    Game().Wait(1);
    EXPECT_TRUE(State().ShowsText("$2.99"));
    Click("paypal");
    Settle();
    Game().Wait(1);

    buy("CoinPack2");
    Click("credit_card");
    Click("_OnClose_");
    // Closing the card form only leads back to the deposit panel, so the buyer has heard nothing
    // yet. Closing that panel is what reports False.
    EXPECT_EQ(heard.size(), 1u);
    Click("OnClose");
    Game().Wait(1);

    // An unknown id logs an error, yet the buyer still gets an answer, with no offer and False.
    buy("NoSuchOffer");
    EXPECT_EQ(TakeErrors("Offer is null"), 1);
    EXPECT_THAT(heard, ElementsAre("CoinPack1 True", "CoinPack2 False", "null False"));
}

TEST_F(DepositJourney, AnAddressOrAStepThatMakesNoSenseOpensNothing) {
    OpenPack();
    for (const char* data : {R"({"step":"webview","url":"file:///etc/passwd"})", R"({"step":"browser"})"}) {
        // Format turns the doubled braces into single ones, so the second round answers
        // {"status":1,"data":{"step":"browser"}}.
        Site.Http.Script(PayCenter::kPaypalPath, Fault::Answer(200, Format(R"({{"status":1,"data":{0}}})", data)));
        Click("paypal");
        Settle();
        EXPECT_EQ(Panels(), "deposit");
    }
    EXPECT_EQ(TakeErrors("neither http nor https"), 1);
    EXPECT_EQ(TakeErrors("Unexpected step \"browser\""), 1);
    EXPECT_TRUE(Urls.empty());
}

TEST_F(DepositJourney, WithoutThePaymentCentreTheCashApiIsAskedAndNothingFollows) {
    Start(/*isPayCenter=*/false);
    OpenPack();
    Click("cash_app");
    Settle();

    // Throws when no such request was sent, which ends the test before the checks on its fields.
    const Sandbox::Request sent = Site.Http.Requests(Sandbox::CashApi::kCreatePath).at(0);
    EXPECT_TRUE(Sandbox::CashApi::IsSigned(sent));
    EXPECT_EQ(sent.Field("name") + " " + sent.Field("charge_id"), "cash_app 1000");
    EXPECT_EQ(std::tuple(Panels(), CoinsGained(), Failures), std::tuple("deposit", 0, 0));

    Click("Button");
    State();
    EXPECT_THAT(Urls, ElementsAre(testing::StartsWith("mailto:support@pimlo.invalid?")));
}

}  // namespace
