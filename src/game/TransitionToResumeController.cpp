#include "game/TransitionToResumeController.h"

#include <utility>

#include "engine/animation/Animator.h"
#include "engine/scene/Node.h"
#include "game/GameManager.h"

void TransitionToResumeController::StartCountDown() {
    _counting = true;
    Owner().Require<Animator>().SetTrigger("CountDown");
}

void TransitionToResumeController::EndOfCountDown() {
    _counting = false;
    GameManager::Instance().ResumeGame();
}

void TransitionToResumeController::Hold() {
    if (!_counting || _held) return;
    _held = true;
    // An inactive animator is back in its first state, so the end of the count-down never comes.
    Owner().SetActive(false);
}

bool TransitionToResumeController::Release() {
    if (!std::exchange(_held, false)) return false;
    Owner().SetActive(true);
    StartCountDown();
    return true;
}
