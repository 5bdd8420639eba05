#include "game/TransitionToResumeController.h"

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
