#include "game/GameManager.h"
#include "game/MenuTransitionsController.h"
#include "scenes/kit/Kit.h"
#include "scenes/screens/Screens.h"

void BuildCreditsScreen(Node& screen, GameManager& game) {
    Kit::CloseButton(screen, [&game] { game.ReturnToHomeMenu(true); });
}
