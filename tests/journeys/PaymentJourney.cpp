/*
 * Provides the steps that payment tests share: launching with chosen settings, opening a pack,
 * typing in a card, waiting for the charge and reading which panels are up. Start comes first,
 * since it sets the coin baseline and the failure count that later checks can rely on.
 */
#include "journeys/PaymentJourney.h"

#include "cash/CreditCardUI.h"
#include "cash/DepositInfoUI.h"
#include "cash/FunctionDefine.h"
#include "cash/WaittingUI.h"
#include "cash/WebViewCanvas.h"
#include "engine/scene/Scene.h"
#include "sdk/save/VelmoraSaveManager.h"
#include "ui/screens/CoinShopScript.h"

PaymentJourney::PaymentJourney() { Start(); }

void PaymentJourney::Start(bool isPayCenter) {
    const auto settings = FromJson<JsonObject>(Site.GameSettings()).Set("isPayCenter", isPayCenter);
    // The settings file must be written and named in Options before Launch for the game to start
    // with this isPayCenter value.
    Options.SettingsFile = _settings.Write("settings.json", ToJson(settings));
    Launch();
    Game().Wait(2);

    _coinsAtStart = Coins();
    Failures = 0;
    FunctionDefine::Instance()->chargeFailCallBackParams1.Subscribe([this](const NetWork::Commodity&) { ++Failures; });
}

void PaymentJourney::OpenPack(std::string_view pack) {
    Click("Coins");
    Click(pack);
}

void PaymentJourney::FillInCard(std::string_view expiry) {
    Click("credit_card");
    for (const auto& [field, text] : kCardEntries) {
        Click(field);
        // Only the date field takes the caller's expiry; the others keep their text from
        // kCardEntries.
        Game().Type(field == "InputField_Date" ? expiry : text);
    }
}

void PaymentJourney::Settle() {
    // On a timeout the ASSERT leaves this method, so the waiting panel is not checked.
    ASSERT_TRUE(WaitUntil([](const DriverState&) { return !Charge::IsInFlight(); }, 30));
    EXPECT_FALSE(IsWaiting());
}

void PaymentJourney::AwaitRequests(const std::string& path, size_t count) {
    // More requests than count also pass.
    ASSERT_TRUE(WaitUntil([&](const DriverState&) { return Site.Http.Requests(path).size() >= count; }, 20)) << path;
}

void PaymentJourney::CompleteAtOnce(Sandbox::OrderStatus outcome) {
    Site.Payments.SetPlan({.Step = "complete", .Outcome = outcome});
}

int64_t PaymentJourney::Coins() { return VelmoraSaveManager::Instance().GameSaveContainer().CurrencyAmount; }

// The order is fixed whichever panel opened first: deposit and web together give "deposit web",
// and none gives an empty string.
std::string PaymentJourney::Panels() {
    std::vector<std::string> open;
    if (DepositInfoUI::Instance()->IsLive()) open.emplace_back("deposit");
    if (CreditCardUI::Instance()->IsLive()) open.emplace_back("card");
    if (WebViewCanvas::Instance()->IsLive()) open.emplace_back("web");
    return Strings::Join(open, " ");
}

bool PaymentJourney::IsWaiting() { return WaittingUI::Instance()->HasOpenedUI(); }

bool PaymentJourney::IsShopOpen() { return Scene::Root().GetInChildren<CoinShopScript>()->IsLive(); }
