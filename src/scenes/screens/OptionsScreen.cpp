#include "game/GameManager.h"
#include "game/MenuTransitionsController.h"
#include "scenes/kit/Kit.h"
#include "scenes/screens/Screens.h"
#include "ui/screens/OptionsScreenManager.h"

void BuildOptionsScreen(Node& screen, GameManager& game) {
    game.MenuController->OptionsScreen = game.OptionsScreen = screen.Add<OptionsScreenManager>();
}
