#include "game/GameManager.h"
#include "game/MenuTransitionsController.h"
#include "scenes/kit/Kit.h"
#include "scenes/screens/Screens.h"
#include "ui/screens/PimloGacha.h"

void BuildGachaScreen(Node& screen, GameManager& game) {
    game.MenuController->GachaPanel = game.Gacha = screen.Add<PimloGacha>();
}
