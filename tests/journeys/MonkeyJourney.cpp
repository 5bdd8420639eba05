/*
 * Sends random input to the game while the payment sandbox changes its answers, and keeps accounts
 * alongside. Begin() launches the game and hangs an accountant in its scene, which compares
 * balance and order book in every frame; Act() makes one random move. The totals and the set of
 * credited orders live in the fixture and so span the launches of a test. At the end, credited
 * orders must match confirmed ones, and coins received must match coins ordered.
 */
#include <algorithm>
#include <set>

#include <fmt/core.h>

#include "cash/DepositInfoUI.h"
#include "cash/orders/OrderConfirmer.h"
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EventSystem.h"
#include "framework/records/LocalRegistryManager.h"
#include "journeys/PaymentJourney.h"
#include "support/Soak.h"

namespace {

using Sandbox::Fault;
using Sandbox::PayCenter;

// The long soak of 200,000 actions is split between the shards: 25,000 each, which makes 25
// launches or more.
constexpr int kShards = 8;
constexpr int kActionsPerLaunch = 1000;
// Tested on action + 1, so the way home is looked for after actions 249, 499, 749 and 999, the
// last of them just before the next launch.
constexpr int kActionsBetweenWaysHome = 250;
constexpr int kActionsBetweenPictures = 100;

struct EveryFrame final : Component {
    explicit EveryFrame(std::function<void()> call) : Call(std::move(call)) {}
    void OnUpdate() override { Call(); }
    std::function<void()> Call;
};

/// A player who does anything at any moment, with a payment centre that fails when it likes.
class MonkeySoak : public PaymentJourney, public testing::WithParamInterface<int> {
protected:
    void Begin() {
        // Drawn from the test's own generator, so a shard with the same seed gives each launch the
        // same game seed again. It must be set before Start().
        Options.Seed = _chance.Range(0, 1'000'000);
        Start();
        // From the last balance of the launch before, so that a credit made as this one starts is seen too.
        if (!_balance) _balance = Coins();
        Scene::Root().AddChild("Accountant").Add<EveryFrame>([this] {
            // Nothing but a pack raises the balance by as much as the smallest one.
            const int64_t change = Coins() - *_balance;
            // Smaller gains, such as coins picked in a run, and all spending move only the
            // remembered balance.
            if (change >= kCheapCoins) CoinsReceived += change;
            *_balance += change;
            EXPECT_GE(*_balance, 0);
            // The book says which orders were credited, whenever that was.
            for (const auto& entry : OrderConfirmer::Instance()->Book().Entries()) {
                // The state is tested first, so an order enters the set only once it is credited.
                // The book is read in every frame and again after a relaunch, and the set keeps an
                // order from being counted twice.
                if (entry.state != Charge::Booked::Credited || !_credited.insert(entry.order_no).second) continue;
                ++OrdersCredited;
                const auto offer = LocalRegistryManager::Config().GetOfferById(entry.commodity.productId);
                // Goods that are not consumable count as a credited order but bring no coins.
                if (offer->IsConsumable) CoinsOrdered += offer->Amount;
            }
        });
    }

    void Act() {
        const DriverState state = State();
        ScreensSeen.insert(state.Screen);
        ScreensSeen.insert(state.Panels.begin(), state.Panels.end());
        // Out of 100 throws, about 45 tap a button, 17 tap anywhere, 10 drag, 8 press a key, 10 go
        // back, 4 leave for the background and 3 move the calendar. The rest type a card, if its
        // number field is in reach.
        const int dice = _chance.Range(0, 100);
        if (dice < 45) {
            TapAButton(state);
        } else if (dice < 62) {
            Game().Tap(AnyPoint());
        } else if (dice < 72) {
            Drag();
        } else if (dice < 80) {
            Game().Press(static_cast<Key>(_chance.Range(0, static_cast<int>(Key::Paste) + 1)));
        } else if (dice < 90) {
            Game().Back();
        } else if (dice < 94) {
            Game().SetInBackground(true);
            Game().Wait(_chance.Range(0.f, 2.f));
            Game().SetInBackground(false);
        } else if (dice < 97) {
            // From one hour back to four hours ahead, scaled by a power of ten that starts at a
            // hundredth, so both small and very large jumps come up.
            Game().ShiftCalendar(_chance.Range(-1.f, 4.f) * 3600 * std::pow(10, _chance.Range(-2, 4)));
        } else if (IsReachable(state, "InputField_Number")) {
            TypeACard();
        }
        // The payment plan stays as it is while a charge is in flight.
        if (!Charge::IsInFlight()) ChangeTheWeather();
        Game().SetAutoplay(state.Run.Tutorial || _chance.Value() < 0.3f);
        // About three times in ten no frame passes, so the next action meets the game in the same
        // moment.
        Pass(_chance.Value() < 0.3f ? 0 : _chance.Range(1, 30));
    }

    /// By the buttons that a player would pick to get out.
    [[nodiscard]] bool FindTheWayHome() {
        // The order matters: the first name in reach is clicked, so whatever closes a panel is
        // tried before the buttons that leave a screen.
        constexpr const char* kWaysOut[] = {"_OnClose_", "OnClose", "Close", "OK",    "No",
                                            "Stop",      "Decline", "Home",  "Offer0"};
        // Gives up after 400 looks of 30 frames each.
        for (int step = 0; step < 400; ++step) {
            const DriverState state = State();
            if (state.Screen == "HomeScreen" && state.Panels.empty() && IsReachable(state, "Play")) return true;
            const auto way = std::ranges::find_if(kWaysOut, [&](const char* name) { return IsReachable(state, name); });
            if (way != std::end(kWaysOut)) Game().Click(*way);
            Game().SetAutoplay(state.Run.Tutorial);
            Pass(30);
        }
        return false;
    }

    /// Errors are the right answer to a server that misbehaves; exceptions never are.
    std::vector<std::string> UnexplainedErrors() {
        State();
        // Takes the other errors out of the fixture's list for good, so they do not fail the test
        // when it is torn down.
        std::erase_if(Errors, [](const std::string& error) { return !error.starts_with("exception"); });
        return Errors;
    }

    /// The paid orders about which a query has been answered unharmed. The sandbox says which query a fault met: the
    /// next one to arrive, which may be a background query that was already on its way.
    int OrdersConfirmed() const {
        // A set, because one order may be asked about many times.
        std::set<std::string> confirmed;
        for (const Sandbox::Request& query : Queries()) {
            const auto order = Site.Orders.Find(query.Field("order_no"));
            if (order && order->Status == Sandbox::OrderStatus::Paid && !query.Faulted) confirmed.insert(order->Number);
        }
        return static_cast<int>(confirmed.size());
    }

    int OrdersCredited = 0;
    int64_t CoinsOrdered = 0, CoinsReceived = 0;
    std::set<std::string> ScreensSeen;

private:
    static bool IsReachable(const DriverState& state, std::string_view name) {
        const DriverState::Button* button = state.FindButton(name);
        return button && button->Enabled;
    }

    Vec2 AnyPoint() { return {_chance.Value(), _chance.Value()}; }

    void TapAButton(const DriverState& state) {
        // There is nothing to pick from an empty list.
        if (state.Buttons.empty()) return;
        const DriverState::Button& button = _chance.Pick(state.Buttons);
        // One tap in four is doubled, with no frame in between.
        for (int taps = _chance.Value() < 0.25f ? 2 : 1; taps > 0; --taps) Game().Tap({button.X, button.Y});
    }

    void Drag() {
        Game().Down(AnyPoint());
        for (int moves = _chance.Range(1, 5); moves > 0; --moves) Game().Move(AnyPoint());
        Game().Up();
    }

    void TypeACard() {
        for (const auto& [field, text] : kCardEntries) {
            // The state is read again for each field, since the click before may have changed the
            // screen.
            if (!IsReachable(State(), field)) return;
            Game().Click(field);
            if (EventSystem::Instance().Focus()) Game().Type(text);
        }
    }

    void ChangeTheWeather() {
        // Three of the seven entries are "complete", so that many purchases get through among the
        // odd ones.
        constexpr const char* kSteps[] = {"complete",  "complete", "complete", "browser",
                                          "wait_form", "webview",  "nonsense"};
        const bool pays = _chance.Value() < 0.7f;
        Site.Payments.SetPlan({.Step = _chance.Pick(kSteps),
                               .Outcome = pays ? Sandbox::OrderStatus::Paid : Sandbox::OrderStatus::Declined,
                               .Refuse = _chance.Value() < 0.1f});

        const Fault faults[] = {Fault::CutOff(), Fault::Answer(500, "Oops"), Fault::Answer(200, "{\"data\":[")};
        // Rare, because this runs after nearly every action: about one in a hundred spoils a
        // query, one in a thousand a PayPal launch.
        if (_chance.Value() < 0.01f) Site.Http.Script(PayCenter::kQueryPath, _chance.Pick(faults));
        if (_chance.Value() < 0.001f) Site.Http.Script(PayCenter::kPaypalPath, _chance.Pick(faults));
    }

    void Pass(int frames) { Game().Wait(frames * Options.FrameSeconds); }

    // Each shard adds its own number to the common seed and so plays differently from the others.
    Random _chance{Soak::Seed() + GetParam()};
    std::optional<int64_t> _balance;
    std::set<std::string> _credited;
};

TEST_P(MonkeySoak, NothingBreaksNothingIsLostAndHomeIsAlwaysInReach) {
    const int actions = Soak::Count(500, 200'000 / kShards);
    for (int action = 0; action < actions && !HasFailure(); ++action) {
        if (action % kActionsPerLaunch == 0 || Game().HasQuit()) {
            Settle();
            // One more frame lets the accountant count what Settle() brought in before the old
            // game goes.
            Game().RunFrame();
            Begin();
        }
        Act();
        if ((action + 1) % kActionsBetweenWaysHome == 0) {
            ASSERT_TRUE(FindTheWayHome()) << "stuck after action " << action << ": " << ToJson(State());
        }
        ASSERT_THAT(UnexplainedErrors(), testing::IsEmpty()) << "after action " << action;
        // The picture is thrown away; what matters is that it can be drawn in whatever state the
        // game has reached.
        if (action % kActionsBetweenPictures == 0) Game().Screenshot();
    }
    Settle();
    // A credit waits while a run is in play.
    ASSERT_TRUE(FindTheWayHome());
    Settle();
    Game().RunFrame();
    EXPECT_THAT(UnexplainedErrors(), testing::IsEmpty());
    EXPECT_EQ(OrdersCredited, OrdersConfirmed());
    EXPECT_EQ(CoinsReceived, CoinsOrdered);
    fmt::print("{} actions on {} screens and panels; {} orders, {} credited\n", actions, ScreensSeen.size(),
               Site.Orders.All().size(), OrdersCredited);
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeySoak, testing::Range(0, kShards));

}  // namespace
