#include "scenes/GameScene.h"

#include "engine/audio/AudioFilters.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Font.h"
#include "game/GameManager.h"
#include "game/MenuTransitionsController.h"
#include "game/run/GamePlayScript.h"
#include "scenes/OverlayScene.h"
#include "scenes/ScreenFlow.h"
#include "scenes/SoundScene.h"
#include "scenes/payments/PaymentsScene.h"
#include "scenes/run/RunScene.h"

namespace {

GameManager& BuildController(Node& parent) {
    Node& node = parent.AddChild("GameManager");
    auto& game = node.Add<GameManager>();
    game.CoinSpendSound = AddSoundEffect(node, "purchase");
    game.LeaderboardDefList = {{.Id = "Main", .AndroidId = "pimlo_best_score", .AppleId = "pimlo.best_score"}};

    auto& menus = node.Add<MenuTransitionsController>();
    menus.ScreenTransitionSound = AddSoundEffect(node, "swoosh");
    menus.PixelFont = Font::Pixel();
    game.MenuController = menus;
    return game;
}

}  // namespace

// All is built under one node, so that no hook runs before every reference is filled.
// The order below is the order in which components are created and updated.
void BuildGameScene() {
    Scene::Root().AddChild("Game", [](Node& root) {
        AudioSource& music = *BuildSounds(root).Music;
        GameManager& game = BuildController(root);
        GamePlayScript& run = BuildRun(root);
        run.MusicHighPass = music.Owner().Require<AudioHighPassFilter>();
        game.MenuController->Music = music;
        game.MenuController->Gameplay = run;

        BuildScreenFlow(root, game);
        BuildOverlay(root);
        BuildPayments(root);
    });
}
