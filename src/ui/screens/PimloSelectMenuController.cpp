/*
 * Passes the character selector's buttons on to PimloSelector and the menus, with IsClosable as
 * the guard on the back key. Leaving or buying clears it; a purchase sets it again through its
 * callback, whether or not it succeeded, and OnEnable sets it at the next showing.
 */
#include "ui/screens/PimloSelectMenuController.h"

#include "engine/input/Input.h"
#include "game/GameManager.h"
#include "game/MenuTransitionsController.h"
#include "game/run/GamePlayScript.h"
#include "sdk/AnalyticsManager.h"
#include "ui/screens/PimloSelector.h"
#include "ui/widgets/PopupBase.h"

void PimloSelectMenuController::PlayWithSelectedCharacter() {
    IsClosable = false;
    CharactersManager->OnPlayButtonClicked();
}

void PimloSelectMenuController::PurchaseSelectedCharacter() {
    IsClosable = false;
    CharactersManager->OnBuyclicked([this](const std::any& context) { OnPurchaseComplete(context); });
}

void PimloSelectMenuController::GotoGacha() {
    IsClosable = false;
    AnalyticsManager::Instance().TrackDesign("CharacterGacha", {}, {{"Placement", "SelectCharacter"}});
    GameManager::Instance().MenuController->GoToCatGatcha();
}

void PimloSelectMenuController::ShareCharacter() { CharactersManager->OnShareClicked(); }

void PimloSelectMenuController::GoToHomeMenu() {
    IsClosable = false;
    GameManager& game = GameManager::Instance();
    game.MenuController->Gameplay->BuildLevel(false);
    game.ReturnToHomeMenu(true);
}

void PimloSelectMenuController::OnUpdate() {
    // An open popup keeps this screen from taking the back key, and IsClosable stops the key from
    // leaving twice.
    if (IsClosable && !PopupBase::APopIsDisplayed() && Input::Instance().BackReleased()) GoToHomeMenu();
}

void PimloSelectMenuController::ShowUI(bool shown) {
    for (Node* part : {&*Banner, &*ButtonsHolder, &*CharacterName}) part->SetActive(shown);
}
