/*
 * Builds the loading screen: a night backdrop, a hero running in front of turning rays, the title
 * and a row of hopping coins. LoadingMenu receives the title and the coins' animator, and is
 * registered with the menu controller, through which the home screen later reaches the title.
 */
#include "engine/animation/Animator.h"
#include "engine/render/Layers.h"
#include "game/GameManager.h"
#include "game/LoadingMenu.h"
#include "game/MenuTransitionsController.h"
#include "game/look/CharacterScript.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/Motions.h"
#include "scenes/screens/Screens.h"
#include "scenes/screens/Title.h"

using namespace Kit;

namespace {

/// Three coins that hop in turn.
Animator& AddHoppingCoins(Node& screen) {
    // The coins start at 0, 0.12 and 0.24 seconds, so the last one lands at 0.64 and the row rests
    // for 0.11 before the next lap. A longer hop or stagger must still fit in the lap.
    constexpr float kLap = 0.75f, kHop = 0.4f, kStagger = 0.12f;
    Node& row = Hidden(screen, "Coins", At::Bottom(0, 300, 400, 96));
    Clip hops = Clip(kLap).Looping();
    for (const float place : {0.f, 1.f, 2.f}) {
        Node& coin = Icon(row, "icon_coin", At::Centre((place - 1) * 132, 0, 0, 0)).Owner();
        // The keys are absolute positions, so the hop is built on the coin's own place; otherwise
        // all three would jump to the middle of the row.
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

// The hero is always the one with kHeroId, whatever the player has selected. Its template is
// dereferenced at once and so must exist before this screen is built.
void AddRunningHero(Node& screen) {
    const Place place = At::Centre(0, -60, 0, 0);
    Image& rays = Icon(screen, "rays", place, 10);
    rays.Color = Palette::kDusk;
    Spin(rays.Owner(), 20);

    // The outer group holds the place on the canvas, and the inner stand is free to take the tilt,
    // turn and scale of a 3D model.
    Node& stand = Group(screen, "Hero", place).AddChild("Stand");
    stand.Layer = Layers::kCanvasCamera;
    stand.SetLocalPose({0, -210, 0}, Euler({-10, 0, 0}) * Yaw(145));
    stand.SetLocalScale(Vec3(120));
    auto& animator = stand.AddCopy(*CharacterScript::FindTemplate(GameProgressData::kHeroId)).Require<Animator>();
    animator.SetBool("IsRunning", true);
    animator.SetFloat("RunSpeed", 0.7f);
}

}  // namespace

void BuildLoadingScreen(Node& screen, GameManager& game) {
    auto& menu = screen.Add<LoadingMenu>();
    game.MenuController->LoadingMenu = menu;
    Sheet(screen, "Backdrop", Palette::kNight);
    AddRunningHero(screen);
    menu.FakeTitle = AddTitle(screen);
    menu.LoadingAnimationController = AddHoppingCoins(screen);
}
