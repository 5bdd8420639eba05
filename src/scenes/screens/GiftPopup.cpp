#include "game/GameManager.h"
#include "game/MenuTransitionsController.h"
#include "scenes/kit/Kit.h"
#include "scenes/screens/Screens.h"

void BuildGiftPopup(Node& screen, GameManager& game) { game.NerioGiftPopup = screen; }
