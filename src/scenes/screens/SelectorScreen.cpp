#include "game/GameManager.h"
#include "game/MenuTransitionsController.h"
#include "scenes/kit/Kit.h"
#include "scenes/screens/Screens.h"
#include "ui/screens/PimloSelectMenuController.h"

void BuildSelectorScreen(Node& screen, GameManager& game) {
    game.CharacterSelectionMenu = screen.Add<PimloSelectMenuController>();
}
