#include "engine/animation/Animator.h"
#include "game/GameManager.h"
#include "game/LoadingMenu.h"
#include "game/MenuTransitionsController.h"
#include "scenes/kit/Kit.h"
#include "scenes/screens/Screens.h"
#include "scenes/screens/Title.h"

using namespace Kit;

namespace {

/// Three coins that hop in turn.
Animator& AddHoppingCoins(Node& screen) {
    constexpr float kLap = 0.75f, kHop = 0.4f, kStagger = 0.12f;
    Node& row = Hidden(screen, "Coins", At::Bottom(0, 480, 400, 96));
    Clip hops = Clip(kLap).Looping();
    for (const float place : {0.f, 1.f, 2.f}) {
        Node& coin = Icon(row, "icon_coin", At::Centre((place - 1) * 132, 0, 0, 0)).Owner();
        const Vec3 rest = coin.LocalPosition();
        const float start = place * kStagger;
        hops.Move(coin, {{start, rest},
                         {start + kHop / 2, rest + kAxisY * 72.f, Ease::OutQuad},
                         {start + kHop, rest, Ease::InQuad}});
    }
    auto& animator = row.Add<Animator>();
    animator.AddState("loading", hops);
    return animator;
}

}  // namespace

void BuildLoadingScreen(Node& screen, GameManager& game) {
    auto& menu = screen.Add<LoadingMenu>();
    game.MenuController->LoadingMenu = menu;
    Sheet(screen, "Backdrop", Palette::kNight);
    menu.FakeTitle = AddTitle(screen);
    menu.LoadingAnimationController = AddHoppingCoins(screen);
}
