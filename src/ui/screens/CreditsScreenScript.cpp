/*
 * Returns to the home menu once per showing on the back key, because GoBack clears the flag first.
 */
#include "ui/screens/CreditsScreenScript.h"

#include "engine/input/Input.h"
#include "game/GameManager.h"
#include "game/MenuTransitionsController.h"

void CreditsScreenScript::GoBack() {
    _canClose = false;
    GameManager::Instance().MenuController->GoToHomeMenu(true);
}

void CreditsScreenScript::OnUpdate() {
    if (_canClose && Input::Instance().BackReleased()) GoBack();
}
