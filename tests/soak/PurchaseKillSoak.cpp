#include <csignal>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <thread>

#include <fcntl.h>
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
#include "support/Soak.h"

namespace {

using Sandbox::Fault;
using Sandbox::PayCenter;

constexpr int kPackCoins = 1000;

/// The real game in a process of its own, killed at a random moment while the player buys, with a payment centre
/// whose replies are slow. The test process only keeps the payment centre and judges.
class PurchaseKillSoak : public Journey {
protected:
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

    /// Runs `play` in a child whose log goes to `logFile`. Returns its id.
    pid_t Spawn(const std::string& logFile, const std::function<void()>& play) {
        const pid_t child = fork();
        if (child != 0) return child;
        // The alarm ends it should the test die first.
        alarm(120);
        const int log = open(logFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        dup2(log, STDERR_FILENO);
        try {
            Launch();
            Game().Wait(2);
            play();
        } catch (const std::exception& error) {
            std::fprintf(stderr, "The child stopped: %s\n", error.what());
        }
        std::fflush(nullptr);
        _exit(0);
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

    /// Launches, lets every booked order be asked about and credited, and says what came of it.
    Settled Settle() {
        int pipe_[2];
        EXPECT_EQ(pipe(pipe_), 0);
        const pid_t child = Spawn(Data / "settle.log", [&] {
            const auto& book = OrderConfirmer::Instance()->Book();
            const auto unsettled = [&] {
                return std::ranges::count_if(book.Entries(),
                                             [](const auto& entry) { return entry.state != Charge::Booked::Credited; });
            };
            (void)WaitUntil([&](const DriverState&) { return unsettled() == 0; }, 120);
            std::string report = ToText(VelmoraSaveManager::Instance().GameSaveContainer().CurrencyAmount.Value());
            report += " " + ToText(unsettled());
            for (const auto& entry : book.Entries()) report += " " + entry.order_no;
            report += "\n";
            (void)!write(pipe_[1], report.data(), report.size());
        });
        close(pipe_[1]);
        std::string text;
        char buffer[4096];
        for (ssize_t got; (got = read(pipe_[0], buffer, sizeof buffer)) > 0;) text.append(buffer, got);
        close(pipe_[0]);
        waitpid(child, nullptr, 0);

        Settled settled;
        std::istringstream words(text);
        words >> settled.Coins >> settled.Uncredited;
        for (std::string number; words >> number;) settled.Booked.push_back(number);
        return settled;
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
        const pid_t game = Spawn(log, [&] { BuyForever(chance); });
        std::this_thread::sleep_for(std::chrono::duration<float>(chance.Range(2.0f, 8.0f)));
        ASSERT_EQ(kill(game, SIGKILL), 0);
        waitpid(game, nullptr, 0);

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

}  // namespace
