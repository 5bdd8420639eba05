/*
 * Plays a card payment through the game's own form against a sandboxed payment site. A journey
 * plans how the site will answer, fills in the form, confirms, and then reads the requests sent,
 * the coins gained, the failures counted and the panels left open. Orders that go to an outside
 * browser are settled at the site by hand, and the game learns of it when it comes back from the
 * background.
 */
#include "cash/CreditCardUI.h"
#include "engine/host/Host.h"
#include "journeys/PaymentJourney.h"

using Sandbox::Fault;
using Sandbox::OrderStatus;
using Sandbox::PayCenter;
using testing::IsSupersetOf;
using testing::Pair;

namespace {

class CardJourney : public PaymentJourney {
protected:
    CardJourney() { OpenPack(); }

    void Pay() {
        Click("OnConfirm");
        Settle();
    }

    // Coming back is what makes the game query orders that it sent to the browser. Settling lets
    // those answers arrive before anything is checked.
    void LeaveAndReturn() {
        Game().SetInBackground(true);
        Game().SetInBackground(false);
        Settle();
    }

    // Looks the button up anew on each call, and needs the form to be open.
    bool CanConfirm() { return State().FindButton("OnConfirm")->Enabled; }
    static Node& Part(std::string_view name) { return *CreditCardUI::Instance()->Owner().FindDescendant(name); }
};

TEST_F(CardJourney, SendsWhatWasTypedAndClosesForGoodWhenPaid) {
    CompleteAtOnce();
    FillInCard("1/39");
    Game().Wait(0.1);
    Inspect("card-filled");
    // The reply is held back so that the second click falls while the first launch is still under
    // way. Without the wait for the request, that order would not be certain.
    Site.Http.Script(PayCenter::kCardPath, Fault::Hold());
    Click("OnConfirm");
    AwaitRequests(PayCenter::kCardPath);
    Click("OnConfirm");
    Site.Http.Release();
    Settle();

    const auto launches = Site.Http.Requests(PayCenter::kCardPath);
    // The second click must not have launched another order.
    ASSERT_EQ(launches.size(), 1u);
    EXPECT_THAT(launches[0].Fields,
                IsSupersetOf({Pair("card_number", kCardNumber), Pair("month", "01"), Pair("year", "2039"),
                              Pair("cvc", "737"), Pair("first_name", "Ada"), Pair("last_name", "Tester"),
                              Pair("email", "ada@example.com"), Pair("country", "US"), Pair("white_list", ""),
                              Pair("callback_url", "https://pay.pimlo.invalid/callback/card")}));
    // No page was shown for this order, so its query has no page result to report.
    EXPECT_FALSE(Queries().at(0).Fields.contains("pay_status"));
    EXPECT_EQ(CoinsGained(), kCheapCoins);
    EXPECT_EQ(Panels(), "");
    // The closed form still exists as an instance, and must not keep the card's details in its
    // fields.
    for (const InputField* field : CreditCardUI::Instance()->Owner().GetAllInChildren<InputField>()) {
        EXPECT_EQ(field->Value(), "");
    }
}

TEST_F(CardJourney, ChecksAsThePlayerTypesOrPastesAndShowsItsHint) {
    Click("credit_card");
    Game().Wait(1);
    EXPECT_FALSE(CanConfirm());
    Inspect("card-empty");
    // A single 1 is too short to be valid in any of these four fields.
    for (const char* field : {"InputField_Number", "InputField_Date", "InputField_CVC", "InputField_Email"}) {
        Click(field);
        Game().Type("1");
    }
    Inspect("card-warnings");
    EXPECT_TRUE(State().ShowsText("Please enter the correct credit card CVC"));

    Click("HelpBtn");
    Game().Wait(2);
    Inspect("card-hint");
    EXPECT_TRUE(Part("FloatCVC").IsActive());
    // The hint is still up after 2 seconds and has to be gone after 2.7.
    Game().Wait(0.7);
    EXPECT_FALSE(Part("FloatCVC").IsActive() || Part("ClickCVC").IsActive());

    Click("HelpBtn");
    // A click beside the hint dismisses it early: 0.3 seconds are enough here.
    Click("ClickCVC");
    Game().Wait(0.3);
    EXPECT_FALSE(Part("FloatCVC").IsActive() || Part("ClickCVC").IsActive());

    Click("_OnClose_");
    EXPECT_TRUE(State().ShowsText("$0.99"));
    FillInCard();
    EXPECT_TRUE(CanConfirm());
    Click("InputField_Number");
    Game().Press(Key::End);
    // Sixteen digits with a space after each group of four make 20 characters, so this empties the
    // field.
    for (int i = 0; i < 20; ++i) Game().Press(Key::Backspace);
    // An empty number blocks the payment, yet shows no warning.
    EXPECT_FALSE(CanConfirm() || Part("InputField_Number").FindChild("Notice")->IsActive());

    Host::Instance().SetClipboard("5555-5555 5555 4444\n");
    Game().Press(Key::Paste);
    // The dash, the spaces and the line break of the pasted text give way to the form's own
    // grouping.
    EXPECT_TRUE(State().ShowsText("5555 5555 5555 4444 "));
    EXPECT_TRUE(CanConfirm());
}

TEST_F(CardJourney, AFormThatTheServerWantsADeclinedCardOrGarbageLeaveItOpenForAnotherTry) {
    FillInCard("12/2039");
    Site.Payments.SetPlan({.Step = "wait_form"});
    Pay();
    // A request for another form counts as a failure at once, with no order to query.
    EXPECT_EQ(std::tuple(Failures, Queries().size()), std::tuple(1, 0u));

    CompleteAtOnce(OrderStatus::Declined);
    Pay();
    // The decline is learnt from a query, so both counts go up.
    EXPECT_EQ(std::tuple(Failures, Queries().size()), std::tuple(2, 1u));

    Site.Http.Script(PayCenter::kCardPath, Fault::Answer(200, "{"));
    Pay();
    // A reply that cannot be parsed is neither counted as a failure nor followed by a query.
    EXPECT_EQ(std::tuple(Failures, Queries().size()), std::tuple(2, 1u));
    EXPECT_EQ(std::tuple(Panels(), CoinsGained()), std::tuple("card", 0));

    // A refusal that names an order is not taken at its word.
    Site.Payments.SetPlan({.Outcome = OrderStatus::Paid, .Refuse = true});
    Pay();
    EXPECT_EQ(CoinsGained(), kCheapCoins);
    EXPECT_EQ(Site.Http.Requests(PayCenter::kCardPath).back().Field("year"), "2039");
}

TEST_F(CardJourney, AnOrderInTheBrowserIsQueriedOnReturnEvenAfterTheFormHasClosed) {
    Site.Payments.SetPlan({.Step = "browser"});
    FillInCard();
    Pay();
    LeaveAndReturn();
    // The order is still open, so the query changes nothing and the form stays.
    EXPECT_EQ(std::tuple(Failures, CoinsGained(), Panels()), std::tuple(0, 0, "card")) << "Returned before paying";

    Pay();
    // The first payment above made order 0, so the second one is at index 1.
    const Sandbox::Order order = Site.Orders.All().at(1);
    Click("_OnClose_");
    Click("OnClose");
    EXPECT_EQ(Urls.at(1), Site.Pages.PageUrl(order));

    Site.Orders.Settle(order.Number, OrderStatus::Paid);
    LeaveAndReturn();
    // The second return must not credit the same order again.
    LeaveAndReturn();
    EXPECT_EQ(CoinsGained(), kCheapCoins);
}

TEST_F(CardJourney, ConfirmingAgainBeforeTheBrowserIsUpLosesNeitherOrder) {
    Site.Payments.SetPlan({.Step = "browser"});
    FillInCard();
    Pay();
    Pay();
    // The earlier of the two is the one paid: a game that remembered just its latest order would
    // lose the coins.
    Site.Orders.Settle(Site.Orders.All().at(0).Number, OrderStatus::Paid);
    LeaveAndReturn();
    // Both orders have to be asked about, the unpaid one as well.
    AwaitRequests(PayCenter::kQueryPath, 2);
    Settle();
    EXPECT_EQ(CoinsGained(), kCheapCoins);
}

TEST_F(CardJourney, ReopeningTheFormBeforeTheReturnForgetsNoOrderInTheBrowser) {
    Site.Payments.SetPlan({.Step = "browser"});
    FillInCard();
    Pay();
    Click("_OnClose_");
    FillInCard();
    Pay();
    Click("_OnClose_");
    Click("credit_card");
    ASSERT_EQ(Urls.size(), 2u);
    // Opening the form again is no return from the browser, so nothing is queried yet.
    EXPECT_TRUE(Queries().empty());

    Site.Orders.Settle(Site.Orders.All().at(0).Number, OrderStatus::Paid);
    LeaveAndReturn();
    AwaitRequests(PayCenter::kQueryPath, 2);
    Settle();
    LeaveAndReturn();
    EXPECT_EQ(std::tuple(CoinsGained(), Failures), std::tuple(kCheapCoins, 0));
}

TEST_F(CardJourney, TheBrowserIsGivenNothingButTheWeb) {
    const char* reply = R"({"status":1,"data":{"step":"browser","order_no":"1","url":"mailto:x@pimlo.invalid"}})";
    Site.Http.Script(PayCenter::kCardPath, Fault::Answer(200, reply));
    FillInCard();
    Pay();
    LeaveAndReturn();
    // The address is refused with one logged error, and the order is not queried on return either.
    EXPECT_EQ(TakeErrors("neither http nor https"), 1);
    EXPECT_TRUE(Urls.empty() && Queries().empty());
}

}  // namespace
