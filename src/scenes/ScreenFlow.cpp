/*
 * Creates the game's screens and popups, then turns two constant tables, one of screens and one of
 * routes, into the states and clips of an Animator. A trigger leaves a screen's resting state for
 * a move state, whose clip swaps the screens and calls the menu controller at set times, and the
 * move then ends in the next resting state. The coin shop runs on a second layer, apart from the
 * screens. The controller must already know its Gameplay, because the clips for screens that hide
 * the track look it up while they are being built.
 */
#include "scenes/ScreenFlow.h"

#include "engine/animation/Animator.h"
#include "engine/core/Heap.h"
#include "engine/input/BackKeyCatcher.h"
#include "game/GameManager.h"
#include "game/MenuTransitionsController.h"
#include "game/run/GamePlayScript.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/Motions.h"
#include "scenes/screens/Screens.h"

using namespace Kit;

namespace {

// Each name serves as node name, state name and key into both tables, so it has to be the same in
// all of them.
constexpr std::string_view kLoading = "LoadingScreen", kHome = "HomeScreen", kGame = "GameScreen",
                           kScoreCard = "ScoreCardScreen", kOptions = "OptionsScreen", kSelector = "SelectCatScreen",
                           kGacha = "CatGatchaScreen", kCredits = "CreditsScreen";

// Shown displays the coins but lets taps pass; OpensShop adds the plus button and makes the
// counter tappable.
enum class Balance { Hidden, Shown, OpensShop };

struct ScreenPlan {
    std::string_view Name;
    void (*Build)(Node&, GameManager&);
    ::Balance Balance;
    /// The track rests meanwhile, and takes up the chosen character when it wakes.
    bool HidesTrack;
};

enum class Style {
    /// One fades out as the other slides in.
    Slide,
    /// The change happens behind blinds.
    Blinds,
};

// One allowed move. The same trigger may stand in several routes, as From decides which one
// applies: GoToHome leads to "CreditsScreen>HomeScreen" from the credits and to
// "OptionsScreen>HomeScreen" from the options.
struct Route {
    std::string_view From;
    const char* Trigger;
    std::string_view To;
    ::Style Style;
};

// clang-format off
constexpr ScreenPlan kPlans[] = {
    {kLoading,   BuildLoadingScreen,   Balance::Hidden,    false},
    {kHome,      BuildHomeScreen,      Balance::OpensShop, false},
    {kGame,      BuildGameScreen,      Balance::Shown,     false},
    {kScoreCard, BuildScoreCardScreen, Balance::OpensShop, false},
    {kOptions,   BuildOptionsScreen,   Balance::Hidden,    false},
    {kSelector,  BuildSelectorScreen,  Balance::OpensShop, true},
    {kGacha,     BuildGachaScreen,     Balance::Shown,     true},
    {kCredits,   BuildCreditsScreen,   Balance::Hidden,    false},
};

// No two routes may share both ends, because the pair of names is also the name of the move's
// state.
constexpr Route kRoutes[] = {
    {kLoading,   "GoToHome",       kHome,      Style::Blinds},
    {kHome,      "GoToGame",       kGame,      Style::Slide},
    {kHome,      "GoToOptions",    kOptions,   Style::Slide},
    {kHome,      "GoToSelectCat",  kSelector,  Style::Blinds},
    {kHome,      "GoToCredits",    kCredits,   Style::Slide},
    {kGame,      "GoToScoreCard",  kScoreCard, Style::Slide},
    {kScoreCard, "GoToCatGatcha",  kGacha,     Style::Blinds},
    {kScoreCard, "GoToHome",       kHome,      Style::Blinds},
    {kOptions,   "GoToHome",       kHome,      Style::Slide},
    {kSelector,  "GoToCatGatcha",  kGacha,     Style::Blinds},
    {kSelector,  "GoToGame",       kGame,      Style::Blinds},
    {kSelector,  "GoToHome",       kHome,      Style::Blinds},
    {kGacha,     "GoToSelectCat",  kSelector,  Style::Blinds},
    {kGacha,     "GoToHome",       kHome,      Style::Blinds},
    {kGacha,     "GachaReRoll",    kGacha,     Style::Blinds},
    {kCredits,   "GoToHome",       kHome,      Style::Slide},
};
// clang-format on

constexpr float kSplashSeconds = 0.7f;
constexpr float kSlideSeconds = 0.3f;
// Covers closing and opening; the screens change at the halfway point, 0.2 s.
constexpr float kBlindsSeconds = 0.4f;
constexpr size_t kShopLayer = 1;

/// Makes the clips of the state machine from the two tables.
class FlowBuilder {
public:
    FlowBuilder(Node& screens, GameManager& game);
    void AddStates(Animator& machine) const;

private:
    // The result is dereferenced unchecked, so the name must be one from kPlans, whose nodes the
    // constructor creates first.
    Node& ScreenNamed(std::string_view name) const { return *_screens.FindChild(name); }
    Clip MoveClip(const Route& route) const;
    Clip SlideClip(const Route& route) const;
    Clip BlindsClip(const Route& route) const;
    void ShowScreen(Clip& clip, float time, std::string_view name) const;
    void AddEvents(Clip& clip, const Route& route) const;

    Node& _screens;
    MenuTransitionsController& _menus;
    Handle<Node> _balance;
    /// While it shows, taps and the back key reach no screen.
    Handle<Node> _lock;
    Handle<Node> _blinds;
};

// Children are added from back to front: the screens, the coin counter, the lock and last the
// blinds, which therefore cover all the others.
FlowBuilder::FlowBuilder(Node& screens, GameManager& game) : _screens(screens), _menus(*game.MenuController) {
    for (const ScreenPlan& plan : kPlans) plan.Build(Hidden(screens, std::string(plan.Name)), game);
    ScreenNamed(kLoading).SetActive(true);

    _balance = Hidden(screens, "Balance");
    game.CurrencyDisplay = CoinCounter(*_balance, At::TopRight(30, 30, 396, 120));

    // A clear sheet still takes hits, so it stops taps without being seen; the catcher does the
    // same for the back key.
    _lock = Sheet(screens, "Lock", Palette::kClear).Owner();
    _lock->Add<BackKeyCatcher>();
    _lock->SetActive(false);

    constexpr int kSlats = 12;
    _blinds = Hidden(screens, "Blinds");
    for (int i = 0; i < kSlats; ++i) {
        const float bottom = static_cast<float>(i) / kSlats;
        // Slat i spans the height from i/12 to (i + 1)/12 of the canvas. The 4 extra units of
        // height make neighbours overlap, so no seam shows between them when they are shut.
        Sheet(*_blinds, "Slat", Palette::kInk, {{0, bottom}, {1, bottom + 1.f / kSlats}, {0, 0}, {0, 4}});
    }
}

void FlowBuilder::AddStates(Animator& machine) const {
    // The splash state: it starts the loading animation at once and passes on to the loading
    // screen after 0.7 s.
    machine.AddState("LoadingScreen>", Clip(kSplashSeconds).At(0, [&menus = _menus] { menus.StartLoadingAnim(); }))
        .Then(std::string(kLoading));

    for (const ScreenPlan& plan : kPlans) {
        // The clip is empty because the move that led here has already put everything in place.
        // The reference is used after further states are added, so this loop relies on AddState
        // leaving earlier states where they are.
        AnimatorState& state = machine.AddState(std::string(plan.Name), Clip());
        for (const Route& route : kRoutes) {
            if (route.From != plan.Name) continue;
            const std::string move = std::string(route.From) + '>' + std::string(route.To);
            state.On(route.Trigger, move);
            machine.AddState(move, MoveClip(route)).Then(std::string(route.To));
        }
        // A trigger that leads nowhere from here must not go off on a later screen.
        for (const Route& route : kRoutes) state.Ignore(route.Trigger);
    }
}

Clip FlowBuilder::MoveClip(const Route& route) const {
    Clip clip = route.Style == Style::Slide ? SlideClip(route) : BlindsClip(route);
    // Both styles get the lock for the whole length of the move, so no tap or back key can start
    // something on a screen that is half gone.
    clip.Show(0, *_lock).Hide(clip.Length(), *_lock);
    AddEvents(clip, route);
    return clip;
}

Clip FlowBuilder::SlideClip(const Route& route) const {
    Node& from = ScreenNamed(route.From);
    Node& to = ScreenNamed(route.To);
    Clip clip(kSlideSeconds);
    // Both screens are active for the whole clip, one fading from 1 to 0 while the other goes from
    // 0 to 1.
    Fade(Fade(clip, from, 1, 0), to, 0, 1);
    if (route.To == kGame) Slide(clip, from, {0, 0}, {0, 240});

    // The screen that leaves is put back as it was, for whichever clip shows it next.
    clip.At(kSlideSeconds, [&from] {
        // Hidden first, so that restoring the position and opacity cannot be seen.
        from.SetActive(false);
        from.SetLocalPosition(Vec3(0));
        GroupOf(from).Alpha = 1;
    });
    // Shown from the very start, since a hidden screen could not fade in.
    ShowScreen(clip, 0, route.To);
    return clip;
}

Clip FlowBuilder::BlindsClip(const Route& route) const {
    constexpr float kShut = kBlindsSeconds / 2, kSlatSeconds = 0.11f;
    const Vec3 open(1, 0, 1), shut(1);
    Clip clip(kBlindsSeconds);
    // The last slat has to be shut before the screens change. With 12 slats the step is (0.2 -
    // 0.11 - 0.02) / 12, about 0.0058 s, so the last one starts at 0.064 and is shut at 0.174. The
    // first reopens at 0.22 and the last is open again at 0.394, just inside the clip's 0.4 s. All
    // slats are thus shut around 0.2 s.
    const float stagger = (kShut - kSlatSeconds - 0.02f) / static_cast<float>(_blinds->ChildCount());
    for (float start = 0; Node * slat : _blinds->Children()) {
        const float reopen = start + kShut + 0.02f;
        clip.Scale(*slat, {{start, open}, {start + kSlatSeconds, shut}, {reopen, shut}, {reopen + kSlatSeconds, open}});
        start += stagger;
    }
    clip.Show(0, *_blinds).Hide(kBlindsSeconds, *_blinds);

    // A reroll stays on its screen, so it only calls the controller behind the shut blinds; hiding
    // and showing the same node would be pointless.
    if (route.From == route.To) return clip.At(kShut, [&menus = _menus] { menus.OnGachaReRollEvent(); });
    clip.Hide(kShut, ScreenNamed(route.From));
    // The run is reset out of sight. Returning from the options or the credits slides instead, so
    // it leaves the run as it was.
    if (route.To == kHome) clip.At(kShut, [&menus = _menus] { menus.ResetGameplay(); });
    ShowScreen(clip, kShut, route.To);
    return clip;
}

void FlowBuilder::ShowScreen(Clip& clip, float time, std::string_view name) const {
    // The search must succeed, as its result is dereferenced; every To in kRoutes is the name of a
    // plan.
    const ScreenPlan& plan = *std::ranges::find(kPlans, name, &ScreenPlan::Name);
    if (plan.HidesTrack) clip.Hide(time, _menus.Gameplay->Owner());
    // The handler takes the counter and the plan's value rather than this builder, which is gone
    // once BuildScreenFlow returns.
    clip.Show(time, ScreenNamed(name)).At(time, [&balance = *_balance, use = plan.Balance] {
        balance.SetActive(use != Balance::Hidden);
        GroupOf(balance).BlocksHits = use == Balance::OpensShop;
        ShowShopButton(balance, use == Balance::OpensShop);
    });
}

void FlowBuilder::AddEvents(Clip& clip, const Route& route) const {
    // The handlers capture this local reference, and so the controller itself, for they outlive
    // the builder.
    MenuTransitionsController& menus = _menus;
    const float end = clip.Length();
    // The screens that it passed through were built and torn down on the way.
    clip.At(end, [] { Heap::GiveBackFreePages(); });
    // Halfway through the blinds, when the slats hide the loading screen.
    if (route.From == kLoading) clip.At(end / 2, [&menus] { menus.StopLoadingAnim(); });
    if (route.To == kHome) clip.At(end, [&menus] { menus.OnHomeScreenDisplayed(); });
    if (route.To == kGame) clip.At(end, [&menus] { menus.OnTransitionToGameEnd(); });
    // What follows belongs to the end of a run only.
    if (route.To != kScoreCard) return;

    // The music sags for a moment, as the run has ended.
    clip.Animate(Curve<float>{{0, 1}, {end / 2, 0.85f}, {end, 1}}, [&menus](float pitch) { menus.MusicPich = pitch; });
    clip.At(0, [&menus] { menus.OnTransitionOutOfGame(); });
    for (int bar = 0; bar < 3; ++bar) {
        // The three bars start at 1/2, 3/4 and the end of the move: 0.15, 0.225 and 0.3 s for a
        // slide.
        clip.At(end * (0.5f + 0.25f * static_cast<float>(bar)),
                [&menus, bar] { menus.AnimateSpotOfferOnScoreCard(bar); });
    }
    clip.At(end, [&menus] { menus.ArrivedOnScoreCard(); });
}

/// The shop lies over any screen, so it has a layer of its own.
void AddShopStates(Animator& machine, Node& shop) {
    // Entering this state hides the shop. Each of the two states ignores the trigger that would
    // lead to itself, so a second tap on close is not kept and cannot shut the shop at its next
    // opening.
    machine.AddState("ShopShut", Clip().Hide(0, shop), kShopLayer)
        .Ignore("CloseCoinShop")
        .On("GoToCoinShop", "ShopOpen");
    machine.AddState("ShopOpen", Clip().Show(0, shop), kShopLayer)
        .Ignore("GoToCoinShop")
        .On("CloseCoinShop", "ShopShut");
}

}  // namespace

void BuildScreenFlow(Node& parent, GameManager& game) {
    Node& screens = Canvas::AddTo(parent.AddChild("Screens"), kScreens).Owner();
    const FlowBuilder flow(screens, game);

    // A canvas of its own keeps the popups apart from the screens, so the blinds and the lock are
    // not their parents or siblings.
    Node& popups = Canvas::AddTo(parent.AddChild("Popups"), kPopups).Owner();
    BuildGiftPopup(Hidden(popups, "NerioGiftPopup"), game);
    Node& shop = Hidden(popups, "CoinShopScript");
    BuildCoinShop(shop, game);
    BuildRewardPopup(Hidden(popups, "RewardPopup"), game);

    // Comes after all the nodes, because the clips refer to screens and the shop directly.
    auto& machine = screens.Add<Animator>();
    game.MenuController->AnimController = machine;
    flow.AddStates(machine);
    AddShopStates(machine, shop);
}
