#pragma once

#include <gmock/gmock.h>

#include "journeys/Journey.h"
#include "sandbox/Site.h"

/// The game on its home screen, with a sandbox for its payments.
class PaymentJourney : public Journey {
protected:
    static constexpr const char* kCardNumber = "4242424242424242";
    static constexpr std::pair<std::string_view, std::string_view> kCardEntries[] = {
        {"InputField_Number", kCardNumber}, {"InputField_Date", "12/39"},  {"InputField_CVC", "737"},
        {"InputField_First", "Ada"},        {"InputField_Last", "Tester"}, {"InputField_Email", "Ada@example.com"},
    };
    // What the first and the last pack of the shop hold.
    static constexpr int kCheapCoins = 1000;
    static constexpr int kDearCoins = 15000;

    PaymentJourney();
    /// Launches, or launches again, and starts counting coins and failures afresh.
    void Start(bool isPayCenter = true);

    /// From the home screen to the deposit screen.
    void OpenPack(std::string_view pack = "Pack0");
    /// From the deposit screen to a card form that is ready to confirm.
    void FillInCard(std::string_view expiry = "12/39");
    /// Waits until no request is in flight.
    void Settle();
    void AwaitRequests(const std::string& path, size_t count = 1);
    /// Orders need no page from now on, and end like this.
    void CompleteAtOnce(Sandbox::OrderStatus outcome = Sandbox::OrderStatus::Paid);

    static int64_t Coins();
    int64_t CoinsGained() const { return Coins() - _coinsAtStart; }
    /// The payment panels that are up, from the bottom one on, such as "deposit web".
    static std::string Panels();
    static bool IsWaiting();
    static bool IsShopOpen();
    std::vector<Sandbox::Request> Queries() const { return Site.Http.Requests(Sandbox::PayCenter::kQueryPath); }

    Sandbox::Site Site;
    /// How often the failure event was raised.
    int Failures = 0;

private:
    TempFolder _settings;
    int64_t _coinsAtStart = 0;
};
