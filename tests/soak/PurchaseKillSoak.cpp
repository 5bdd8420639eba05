#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include "cash/CreditCardUI.h"
#include "cash/DepositInfoUI.h"
#include "cash/orders/OrderConfirmer.h"
#include "engine/core/Random.h"
#include "engine/json/Json.h"
#include "journeys/Journey.h"
#include "sandbox/Site.h"
#include "sdk/save/VelmoraSaveManager.h"
#include "soak/ThisProgram.h"
#include "support/Soak.h"

namespace {

using Sandbox::Fault;
using Sandbox::PayCenter;

constexpr int kPackCoins = 1000;

/// The real game in a process of its own, killed at a random moment while the player buys, with a payment centre
/// whose replies are slow. The test process only keeps the payment centre and judges; the game is this program again,
/// started afresh for the test `DISABLED_Player`, so that it inherits no thread.
class PurchaseKillSoak : public Journey {
protected:
    static constexpr const char* kRole = "PIMLO_PLAYER_ROLE";
    static constexpr const char* kFolder = "PIMLO_PLAYER_DATA";
    static constexpr const char* kSettings = "PIMLO_PLAYER_SETTINGS";
    static constexpr const char* kReport = "PIMLO_PLAYER_REPORT";

    PurchaseKillSoak() {
        const auto settings = FromJson<JsonObject>(Site.GameSettings()).Set("isPayCenter", true);
        Options.SettingsFile = _settings.Write("settings.json", ToJson(settings));
        Options.PrintsLog = true;
        Site.Payments.SetPlan({.Step = "complete", .Outcome = Sandbox::OrderStatus::Paid});
    }

    /// What a launch that has settled every order it knows finds.
    struct Settled {
        int64_t Coins = 0;
        std::vector<std::string> Booked;
        int Uncredited = 0;
    };

    /// Starts the game as `role`, with its log in `logFile`. Returns its id: under an emulator, that of the emulator,
    /// which is the process that runs the game.
    pid_t Spawn(const std::string& role, const std::string& logFile, uint64_t seed = 1) {
        const pid_t child =
            SpawnThisProgram({}, "PurchaseKillSoak.DISABLED_Player",
                             {Format("{0}={1}", kRole, role), Format("{0}={1}", kFolder, Data.Path()),
                              Format("{0}={1}", kSettings, Options.SettingsFile),
                              Format("{0}={1}", kReport, Data / "report"), Format("PIMLO_SEED={0}", seed)},
                             logFile);
        EXPECT_GT(child, 0) << std::strerror(errno);
        return child;
    }

    /// The child's side: plays its role in the folder and with the settings that it was given.
    void Play(std::string_view role) {
        Options.DataFolder = std::getenv(kFolder);
        Options.SettingsFile = std::getenv(kSettings);
        // The alarm ends it should the test die first.
        alarm(120);
        Launch();
        Game().Wait(2);
        if (role == "buy") {
            Random chance(Soak::Seed());
            BuyForever(chance);
        } else {
            Report(std::getenv(kReport));
        }
    }

    /// Buys packs over and over, through every channel, as quickly as the screens let it.
    void BuyForever(Random& chance) {
        for (;;) {
            try {
                if (State().FindButton("OK")) Click("OK");
                if (!DepositInfoUI::Instance()->IsLive() && !CreditCardUI::Instance()->IsLive()) {
                    if (!State().FindButton("Pack0")) Click("Coins");
                    Click("Pack0");
                }
                const char* channels[] = {"paypal", "cash_app", "credit_card"};
                const char* channel = channels[chance.Range(0, 3)];
                if (CreditCardUI::Instance()->IsLive()) channel = "credit_card";
                if (channel == std::string("credit_card")) {
                    if (!CreditCardUI::Instance()->IsLive()) Click("credit_card");
                    FillInCard();
                    Click("OnConfirm");
                } else {
                    Click(channel);
                }
                Game().Wait(chance.Range(0.1f, 2.0f));
            } catch (const std::exception&) {
                Game().Back();
                Game().Wait(0.5);
            }
        }
    }

    void FillInCard() {
        const std::pair<const char*, const char*> entries[] = {{"InputField_Number", "4242424242424242"},
                                                               {"InputField_Date", "12/39"},
                                                               {"InputField_CVC", "737"},
                                                               {"InputField_First", "Ada"},
                                                               {"InputField_Last", "Tester"},
                                                               {"InputField_Email", "ada@example.com"}};
        for (const auto& [field, text] : entries) {
            Click(field);
            Game().Type(text);
        }
    }

    /// Lets every booked order be asked about and credited, and writes what came of it to `file`. A purchase booked
    /// before a launch that never named its order can't be asked about, and is no order of the book's.
    void Report(const std::string& file) {
        const auto& book = OrderConfirmer::Instance()->Book();
        const auto unsettled = [&] {
            return std::ranges::count_if(book.Entries(), [](const auto& entry) {
                return !entry.order_no.empty() && entry.state != Charge::Booked::Credited;
            });
        };
        (void)WaitUntil([&](const DriverState&) { return unsettled() == 0; }, 120);
        std::ofstream report(file);
        report << VelmoraSaveManager::Instance().GameSaveContainer().CurrencyAmount.Value() << " " << unsettled();
        for (const auto& entry : book.Entries()) {
            if (!entry.order_no.empty()) report << " " << entry.order_no;
        }
    }

    /// Launches, lets every booked order be asked about and credited, and says what came of it.
    Settled Settle() {
        const std::string log = Data / "settle.log";
        waitpid(Spawn("settle", log), nullptr, 0);
        Settled settled;
        std::ifstream words(Data / "report");
        if (!(words >> settled.Coins >> settled.Uncredited)) ADD_FAILURE() << Tail(log);
        for (std::string number; words >> number;) settled.Booked.push_back(number);
        std::filesystem::remove(Data / "report");
        return settled;
    }

    /// Waits until the payment centre has more orders than `before`.
    bool SeesAnOrder(size_t before) const {
        constexpr auto kPatience = std::chrono::seconds(90);
        const auto end = std::chrono::steady_clock::now() + kPatience;
        while (Site.Orders.All().size() <= before) {
            if (std::chrono::steady_clock::now() > end) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return true;
    }

    /// The order numbers that the game logged as learned: each was booked before it was logged.
    static std::set<std::string> Learned(const std::string& log) {
        std::ifstream file(log);
        const std::regex learned(R"(order_no => (SB[0-9a-f]+))");
        std::set<std::string> numbers;
        for (std::string line; std::getline(file, line);) {
            std::smatch match;
            if (std::regex_search(line, match, learned)) numbers.insert(match[1]);
        }
        return numbers;
    }

    /// The end of a child's log, for a failure's message.
    static std::string Tail(const std::string& log) {
        std::ifstream file(log);
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        constexpr size_t kTail = 3000;
        return text.size() > kTail ? text.substr(text.size() - kTail) : text;
    }

    Sandbox::Site Site;

private:
    TempFolder _settings;
};

TEST_F(PurchaseKillSoak, AKillAtAnyMomentOfAPurchaseLosesNoLearnedOrderAndCreditsNoneTwice) {
    Random chance(Soak::Seed());
    const int64_t start = Settle().Coins;
    ASSERT_GT(start, 0);
    const int kills = Soak::Count(1, 40);
    size_t learned = 0;
    for (int round = 0; round < kills; ++round) {
        for (const char* path :
             {PayCenter::kPaypalPath, PayCenter::kCashAppPath, PayCenter::kCardPath, PayCenter::kQueryPath}) {
            Site.Http.Script(path, Fault::Slow(chance.Range(0.2f, 1.5f)), 3);
        }
        const std::string log = Data / Format("round{0}.log", round);
        const size_t ordersBefore = Site.Orders.All().size();
        const pid_t game = Spawn("buy", log, chance.Range(0, 1'000'000));
        // A kill before the payment centre has an order would check nothing. Past it, any moment will do: while the
        // reply is slow, while the book is written, or during the next purchase.
        const bool ordered = SeesAnOrder(ordersBefore);
        std::this_thread::sleep_for(std::chrono::duration<float>(chance.Range(0.0f, 3.0f)));
        ASSERT_EQ(kill(game, SIGKILL), 0);
        waitpid(game, nullptr, 0);
        ASSERT_TRUE(ordered) << "the kill came before any order\n" << Tail(log);

        const Settled settled = Settle();
        SCOPED_TRACE(Format("round {0}", round));
        const std::set<std::string> booked(settled.Booked.begin(), settled.Booked.end());
        const std::set<std::string> logged = Learned(log);
        learned += logged.size();
        for (const std::string& number : logged) EXPECT_TRUE(booked.contains(number)) << number << " was lost";
        EXPECT_EQ(settled.Uncredited, 0);
        ASSERT_EQ(settled.Coins - start, kPackCoins * static_cast<int64_t>(settled.Booked.size()));
    }
    std::printf("%d kills, %zu orders made, %zu of them learned before a kill\n", kills, Site.Orders.All().size(),
                learned);
}

TEST_F(PurchaseKillSoak, DISABLED_Player) {
    const char* role = std::getenv(kRole);
    if (!role) GTEST_SKIP() << "Started by the test above";
    Play(role);
}

}  // namespace
