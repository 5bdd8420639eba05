#include "ui/screens/PausePopup.h"

#include "engine/ui/Text.h"
#include "framework/localization/LocalizationManager.h"
#include "game/GameManager.h"

void PausePopup::OnEnable() {
    // The back key that paused is still down; the game screen's clip allows closing a little later.
    IsClosable = false;
    PopupBase::OnEnable();
    Tile->Value = Localize("pause_popup_title");
}

void PausePopup::ResumeGame() {
    Owner().SetActive(false);
    GameManager::Instance().HandleResumeGame();
}

void PausePopup::StopGame() {
    GameManager::Instance().StopGame();
    Owner().SetActive(false);
}
