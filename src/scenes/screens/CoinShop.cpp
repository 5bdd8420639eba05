#include "game/GameManager.h"
#include "game/MenuTransitionsController.h"
#include "scenes/kit/Kit.h"
#include "scenes/screens/Screens.h"

void BuildCoinShop(Node& screen, GameManager& game) {
    Kit::CloseButton(Kit::Popup(screen, {900, 900}).Frame, [&game] { game.CloseCoinShop(); });
}
