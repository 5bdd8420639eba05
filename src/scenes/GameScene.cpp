#include "scenes/GameScene.h"

#include "engine/scene/Scene.h"
#include "scenes/OverlayScene.h"
#include "scenes/SoundScene.h"
#include "scenes/payments/PaymentsScene.h"

// All is built under one node, so that no hook runs before every reference is filled.
// The order below is the order in which components are created and updated.
void BuildGameScene() {
    Scene::Root().AddChild("Game", [](Node& game) {
        BuildSounds(game);
        BuildOverlay(game);
        BuildPayments(game);
    });
}
