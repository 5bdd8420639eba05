/*
 * Hands its title text to the home menu's static setter whenever it is enabled, and switches the
 * loading animation's node on and off around its clip.
 */
#include "game/LoadingMenu.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Text.h"
#include "ui/screens/HomeMenuController.h"

void LoadingMenu::OnEnable() { HomeMenuController::SetFakeTitle(*FakeTitle); }

void LoadingMenu::PlayLoadingAnim() {
    LoadingAnimationController->Owner().SetActive(true);
    LoadingAnimationController->Play("loading");
}

void LoadingMenu::StopLoadingAnim() {
    LoadingAnimationController->Stop();
    LoadingAnimationController->Owner().SetActive(false);
}
