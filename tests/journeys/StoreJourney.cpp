/*
 * Tests the path of a store purchase: the store reports it, the manager holds it as pending, a
 * validation verdict arrives, and the buyer's callback hears the outcome. FakeStore stands for the
 * platform's store, and the tests pass the verdicts to the manager themselves. Everything that
 * callbacks say is appended to Heard, so one string checks the values, their order and their
 * number. StartStore must come before a report, as the fake learns its listener there. Requests to
 * the backend are counted over the whole test, and the start-up command is the first of them.
 */
#include "framework/records/LocalRegistryManager.h"
#include "game/GameManager.h"
#include "journeys/PaymentJourney.h"
#include "sdk/store/InAppManager.h"
#include "sdk/store/OfferManager.h"
#include "sdk/store/StoreInAppProxy.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class FakeStore final : public StoreService, public StoreController, public StoreExtensions {
public:
    void Start(StoreListener& listener, const std::vector<ProductDeclaration>& products) override {
        // A plain pointer without ownership: the listener must outlive the reports made through
        // it.
        Listener = &listener;
        Declared = products;
        // Answers within the call, so Initialize has its result before it returns.
        listener.OnStarted(*this, *this);
    }
    std::vector<StoreProductPtr> Products() const override { return {}; }
    // Each attempt is cancelled at once. A successful purchase reaches the game through Report
    // instead.
    void StartPurchase(const std::string&) override { Listener->OnPurchaseFailed(PurchaseFailureReason::Cancelled); }
    void Confirm(const StoreProduct& product) override { Confirmed.push_back(product.TransactionId); }
    void RestorePurchases(std::function<void(bool)> onAnswer) override { onAnswer(SignedIn); }

    void Report(const std::string& id, ProductType type, const std::string& transaction) const {
        const StoreProduct product{id, "sku", type, transaction, "receipt"};
        // Makes a new object for each report, so two reports of one purchase share the transaction
        // id and not the pointer. The answer must be Pending, as the store may not close the
        // purchase before the backend has accepted it.
        EXPECT_EQ(Listener->OnPurchase(std::make_shared<StoreProduct>(product)), PurchaseState::Pending);
    }

    StoreListener* Listener = nullptr;
    std::vector<ProductDeclaration> Declared;
    std::vector<std::string> Confirmed;
    bool SignedIn = true;
};

/// The game never starts the store, and no reply of the backend reaches its caller; here the test does both.
class StoreJourney : public PaymentJourney {
protected:
    static InAppManager& Manager() { return InAppManager::Instance(); }
    static std::shared_ptr<Offer> OfferOf(const char* id) { return OfferManager::Instance().GetOfferById(id); }

    FakeStore& StartStore() {
        // The fake has to be installed before Initialize, which starts the store. Services takes
        // ownership, and the cast recovers the type that the tests need.
        auto& store = static_cast<FakeStore&>(Services::Install<StoreService>(std::make_unique<FakeStore>()));
        Manager().Initialize(LocalRegistryManager::Config().Offers, Listen());
        // Reads and clears the record in one step, so that the tests begin with an empty one.
        EXPECT_EQ(std::exchange(Heard, ""), "True;");
        // The start-up command must be over, as only one runs at a time.
        AwaitRequests(Sandbox::Backend::kPath);
        Game().Wait(0.5);
        return store;
    }

    CallbackInvoker::EventCallback Listen() {
        return [this](const std::any& news) {
            // A pointer cast gives null for another type, so at most one of these lines adds text.
            // News of another type, or with no value, leaves just the semicolon, which still
            // counts the call.
            if (const auto* flag = std::any_cast<bool>(&news)) Heard += ToText(*flag);
            if (const auto* text = std::any_cast<std::string>(&news)) Heard += *text;
            if (const auto* offer = std::any_cast<std::shared_ptr<Offer>>(&news)) Heard += (*offer)->Id.Value();
            Heard += ";";
        };
    }

    /// Makes it the current purchase, with no panel left in the way.
    void AskFor(const char* id) {
        // This callback adds no semicolon, so "FalseFalse" would betray a buyer who was told
        // twice.
        Manager().PurchaseInApp(OfferOf(id), [this](bool paid, const auto&) { Heard += ToText(paid); });
        Click("OnClose");
        Game().RunFrame();
        // Drops what closing the panel may have reported; what follows belongs to the purchase
        // under test.
        Heard.clear();
    }

    static std::any Verdict(const std::string& transaction, bool valid) {
        return std::make_shared<PurchaseValidationResult>(PurchaseValidationResult{transaction, valid});
    }

    std::string Heard;
};

TEST_F(StoreJourney, WithoutAStorePricesAreUnknownAndRestoresEndAtOnce) {
    EXPECT_EQ(OfferOf("CoinPack0")->FormattedPrice(), "xxx");
    Manager().RestoreNonConsumable(Listen());
    StoreInAppProxy::Instance().TryRestorePurchasesForIOS(Listen());
    Manager().Initialize({}, Listen());
    Manager().Initialize(LocalRegistryManager::Config().Offers, Listen());

    // The two restores end with no value, which gives ";;", and both starts report False. The
    // order shows that each call was answered before the next.
    EXPECT_EQ(Heard, ";;False;False;");
    EXPECT_FALSE(Manager().IsInAppAvailable());
    EXPECT_EQ(TakeErrors("Error loading inapp store : ServiceUnavailable") + TakeErrors("Failed to init Store"), 2);
}

TEST_F(StoreJourney, APurchaseIsHeldOnceUntilTheBackendAcceptsIt) {
    FakeStore& store = StartStore();
    EXPECT_EQ(store.Declared.back().StoreIds.at("GooglePlay"), "pimlo.coinpack3");
    AskFor("CoinPack0");
    store.Report("CoinPack0", ProductType::Consumable, "t1");
    // The same transaction again, as a store may repeat it until it is confirmed. The list of
    // pending offers must still hold it once.
    store.Report("CoinPack0", ProductType::Consumable, "t1");
    EXPECT_THAT(Manager().GetOffersPendingValidation(), ElementsAre(OfferOf("CoinPack0")));
    EXPECT_EQ(OfferOf("CoinPack0")->FormattedPrice(), "Claim");

    // The verdict confirms the purchase at the store and tells the buyer. The offer also leaves
    // the pending state, so its price text goes from "Claim" back to "xxx", the text for an
    // unknown price.
    Manager().PurchaseValidationCallback(Verdict("t1", true), RequestResultType::Success, "");
    EXPECT_EQ(Heard, "True");
    EXPECT_THAT(store.Confirmed, ElementsAre("t1"));
    EXPECT_EQ(OfferOf("CoinPack0")->FormattedPrice(), "xxx");
}

TEST_F(StoreJourney, AFailedValidationIsToldToThePlayerAndThenOnceToTheBuyer) {
    FakeStore& store = StartStore();
    AskFor("CoinPack0");
    Manager().PurchaseValidationCallback(Verdict("unknown", true), RequestResultType::Success, "");
    EXPECT_EQ(TakeErrors("failed with null product"), 1);
    // The buyer hears nothing while the message is open; closing it brings the answer.
    EXPECT_EQ(Heard, "");
    Click("OK");
    EXPECT_EQ(Heard, "False");

    AskFor("CoinPack0");
    store.Report("CoinPack0", ProductType::Consumable, "t1");
    Manager().PurchaseValidationCallback(Verdict("t1", false), RequestResultType::Success, "");
    Click("Action");
    State();
    // Leaving through the support button must answer the buyer too, and once.
    EXPECT_EQ(Heard, "False");
    EXPECT_THAT(Urls, ElementsAre(HasSubstr("support.pimlo.invalid")));

    AskFor("CoinPack0");
    // The fake store cancels this one, and the buyer is told without a message to close first.
    StoreInAppProxy::Instance().PurchaseProduct("CoinPack0");
    EXPECT_EQ(Heard, "False");
}

TEST_F(StoreJourney, AValidationSendsItsReceiptAndAnErrorOrTheTestSwitchFailsThePurchase) {
    StartStore();
    AskFor("CoinPack0");
    Manager().ValidateInAppPurchase({"CoinPack0", "sku", ProductType::Consumable, "t1", "the-receipt"});
    // Two requests: the start-up command and then the validation, whose body is the last one.
    AwaitRequests(Sandbox::Backend::kPath, 2);
    EXPECT_THAT(Site.Http.Requests(Sandbox::Backend::kPath).back().Body, HasSubstr("the-receipt"));
    Manager().PurchaseValidationCallback({}, RequestResultType::Error, "lost");
    EXPECT_EQ(TakeErrors("ended with an error :: lost"), 1);
    Click("OK");
    EXPECT_EQ(Heard, "False");

    // Runs the editor's shortcut with the switch off and on. Heard must be the opposite of the
    // switch, and a failure needs its message closed first.
    for (const bool fails : {false, true}) {
        AskFor("CoinPack0");
        Manager().FailNextPurchase = fails;
        Manager().ValidateEditorPurchase();
        if (fails) Click("OK");
        EXPECT_EQ(Heard, ToText(!fails));
    }
}

TEST_F(StoreJourney, ARestoreValidatesEachKnownReceiptInTurn) {
    FakeStore& store = StartStore();
    store.Report("RemoveAds", ProductType::NonConsumable, "t1");
    // No offer has this id, so the restore must pass over it without a request or an entry in
    // Heard.
    store.Report("NoSuchOffer", ProductType::NonConsumable, "t2");
    store.Report("Miso", ProductType::NonConsumable, "t3");

    // The first restore is refused at sign-in and adds "LoginFailed;" while the second goes
    // through.
    store.SignedIn = false;
    StoreInAppProxy::Instance().TryRestorePurchasesForIOS(Listen());
    store.SignedIn = true;
    StoreInAppProxy::Instance().TryRestorePurchasesForIOS(Listen());
    // The receipts are validated from the last report back, t3 before t1. The count starts at 2
    // because of the start-up command, and the next request is awaited only after the previous
    // verdict was given.
    for (size_t sent = 2; const auto& [transaction, valid] : {std::pair("t3", false), std::pair("t1", true)}) {
        AwaitRequests(Sandbox::Backend::kPath, sent++);
        Game().Wait(0.5);
        EXPECT_THAT(Site.Http.Requests(Sandbox::Backend::kPath).back().Body, HasSubstr(transaction));
        Manager().RestoreValidationCallback(Verdict(transaction, valid), RequestResultType::Success, "");
    }
    // The refused t3 adds nothing and the accepted t1 adds its offer. The last semicolon is the
    // news without a value that ends the restore.
    EXPECT_EQ(Heard, "LoginFailed;RemoveAds;;");
}

TEST_F(StoreJourney, ARestoreGivesBackCharactersAndTheRemovalOfAdsForGood) {
    const FakeStore& store = StartStore();
    store.Report("RemoveAds", ProductType::NonConsumable, "t1");
    store.Report("Miso", ProductType::NonConsumable, "t2");
    // Ads are switched on first, so that their removal at the end can only come from the restore.
    GameManager::Progress().DisabledAds = false;

    GameManager::Instance().RestoreOffers(Listen());
    for (size_t sent = 2; const char* transaction : {"t2", "t1"}) {
        AwaitRequests(Sandbox::Backend::kPath, sent++);
        Game().Wait(0.5);
        Manager().RestoreValidationCallback(Verdict(transaction, true), RequestResultType::Success, "");
    }
    Click("OK");
    EXPECT_EQ(Heard, ";");

    // A new launch reads the save again, which shows that both purchases were stored.
    Launch();
    EXPECT_TRUE(GameManager::IsCharacterOwned("Miso") && GameManager::AreAdsDisabled());
}

}  // namespace
