/*
 * Closes through GameManager; the back key clears the flag before it asks.
 */
#include "ui/screens/CoinShopScript.h"

#include <utility>

#include "game/GameManager.h"

void CoinShopScript::Close() { GameManager::Instance().CloseCoinShop(); }

void CoinShopScript::OnBackKey() {
    if (std::exchange(_displayed, false)) Close();
}
