/*
 * Passes the clip's animated light to the stage when it changes, and lets the door quake and the
 * torch sound start only while the clip plays forward. The music's frequency fade lasts as long as
 * the component is enabled, and the end event reports to the gacha screen.
 */
#include "ui/screens/GachaAnimScript.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Stage.h"
#include "engine/tween/Tweens.h"
#include "game/GameManager.h"
#include "game/MenuTransitionsController.h"
#include "game/run/GamePlayScript.h"
#include "ui/screens/PimloGacha.h"

namespace {

constexpr float kMusicFadeInSeconds = 3, kMusicFadeOutSeconds = 0.5f;
constexpr float kSameColorSquared = 9.9999994e-11f;
constexpr Shake kDoorQuake{.Seconds = 3, .Strength = 0.12f, .Vibrato = 10};

GamePlayScript& Run() { return *GameManager::Instance().MenuController->Gameplay; }

}  // namespace

void GachaAnimScript::OnEnable() {
    // Forgets the last color, so that the first update writes the light even if the clip has not
    // changed it since.
    _lastSetColor = kNoColorSet;
    Run().FadeMusicFrequency(true, kMusicFadeInSeconds);
}

void GachaAnimScript::OnDisable() { Run().FadeMusicFrequency(false, kMusicFadeOutSeconds); }

void GachaAnimScript::OnUpdate() {
    const Color change = ambientLight - _lastSetColor;
    // Compares squared distances: one channel moving by 0.001 gives 0.000001 and is applied, while
    // 0.000001 gives 1e-12 and is not. Skipped changes add up, since _lastSetColor moves only on a
    // write.
    if (glm::dot(change, change) >= kSameColorSquared) Stage::Instance().AmbientLight = _lastSetColor = ambientLight;
}

bool GachaAnimScript::PlaysForward() const {
    const auto& animator = Owner().Require<Animator>();
    return animator.Speed > 0 && animator.CurrentState() != "Rewind";
}

void GachaAnimScript::OpenDoor() {
    if (!PlaysForward()) return;
    // A quake that began during the last one would end where that one had left the camera.
    Tweens::Complete(*CameraQuakeRoot);
    Tweens::ShakePosition(*CameraQuakeRoot, kDoorQuake);
}

void GachaAnimScript::LightTorch() {
    if (PlaysForward()) TorchSound->Play();
}

void GachaAnimScript::EndOfAnim() { GameManager::Instance().Gacha->OnGachaDisplayed(); }
