/*
 * Applies a scenery's light and weather, at once or as a delayed fade, and swaps the hero's model
 * along with its boulder and fire. Both ways of lighting write the same fields and share
 * LightSequence, so each ends the running sequence before it starts. During a fade the background
 * and fog get their colour through BGColor, which UpdateUpkeep copies to them each frame.
 */
#include "engine/animation/Animator.h"
#include "engine/audio/AudioFilters.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Stage.h"
#include "engine/scene/Templates.h"
#include "framework/Debug.h"
#include "framework/utils/VelmoraUtils.h"
#include "game/GameManager.h"
#include "game/look/CharacterScript.h"
#include "game/run/GamePlayScript.h"

namespace {

// A scenery is built well ahead of the hero; its light arrives about when the hero does.
constexpr float kFadeDelay = 4;
constexpr float kFadeSeconds = 5;
// Counted from the start of the fade, so embers appear half a second before the light begins to
// change.
constexpr float kEmbersOnDelay = 3.5f;
constexpr float kEmbersOffDelay = 1.5f;

constexpr float kSnowWarmUp = 10;
constexpr float kEmberWarmUp = 5;
constexpr float kMenuHighPass = 600;

// Clearing removes the old particles at once, and the warm-up makes new weather look as if it had
// been falling for a while.
void SetWeather(ParticleSystem& particles, bool on, float warmUpSeconds) {
    particles.Emitting = on;
    particles.Clear();
    if (on) particles.FastForward(warmUpSeconds);
}

// An unknown id gets the model of kHeroId, which must exist. SwapCharacter still records the id
// asked for, so the warning does not return on every refresh.
const Node& CharacterTemplate(const std::string& id) {
    if (const Node* model = CharacterScript::FindTemplate(id)) return *model;
    Debug::LogWarning("No model for the character " + id);
    return *Handle(CharacterScript::FindTemplate(GameProgressData::kHeroId));
}

}  // namespace

void GamePlayScript::SetBGLight(int bgIdx, int ambienceIdx, bool updateParticules) {
    const BGAmbiance& ambience = BGTemplates.at(bgIdx).Ambiences.at(ambienceIdx);
    LightSequence.Kill();
    // BGColor must be set along with the other two, or the next UpdateUpkeep would put the old
    // colour back.
    Cam->Background = FogMaterial->Color = BGColor = ambience.BGColor;
    DirectionalLight->Color = ambience.LightColor;
    DirectionalLight->Intensity = ambience.LightIntensity;
    Stage::Instance().AmbientLight = ambience.AmbientColor;
    SetBoostCharacterLight(ambience.CharacterBoost);

    // A plain refresh of the light stops here, so it does not clear and restart the weather.
    if (!updateParticules) return;
    SetWeather(*SnowParticles, bgIdx == Scenery::kIce, kSnowWarmUp);
    SetWeather(*FireParticles, bgIdx == Scenery::kVolcano, kEmberWarmUp);
}

void GamePlayScript::FadeBGLight(int bgIdx, int ambienceIdx) {
    const BGAmbiance& ambience = BGTemplates.at(bgIdx).Ambiences.at(ambienceIdx);
    const auto fade = [&](auto& field, auto to) {
        // Inserting everything at the same time makes the fades run side by side, from second 4 to
        // second 9.
        LightSequence.Insert(kFadeDelay, Tweens::Field(*this, field, to, kFadeSeconds));
    };
    LightSequence.Kill();
    LightSequence = Tweens::NewSequence(*this);
    fade(BGColor, ambience.BGColor);
    fade(DirectionalLight->Color, ambience.LightColor);
    fade(DirectionalLight->Intensity, ambience.LightIntensity);
    fade(Stage::Instance().AmbientLight, ambience.AmbientColor);
    // The boost goes through its setter, which looks up the present character at each step, so the
    // fade carries on with a model swapped in meanwhile.
    LightSequence.Insert(kFadeDelay, Tweens::To(*this, std::bind_front(&GamePlayScript::BoostCharacterLight, this),
                                                std::bind_front(&GamePlayScript::SetBoostCharacterLight, this),
                                                ambience.CharacterBoost, kFadeSeconds));

    const bool hasEmbers = bgIdx == Scenery::kVolcano;
    const auto switchEmbers = [this, hasEmbers] { FireParticles->Emitting = hasEmbers; };
    LightSequence.Insert(
        0, Tweens::DelayedCall(*this, hasEmbers ? kEmbersOnDelay : kEmbersOffDelay, switchEmbers, TimeBase::Unscaled));
    // Unlike SetWeather, this leaves the flakes already in the air.
    SnowParticles->Emitting = bgIdx == Scenery::kIce;
}

void GamePlayScript::SwapCharacter(bool refresh) {
    // With refresh, a hero that has not been swapped in before is left as it is, so the first
    // OnEnable keeps the scene's own model.
    if (refresh && !_instanciatedCharacter) return;
    const std::string& selected = GameManager::Progress().SelectedCharacter;
    // An empty optional equals no string, so the first real call builds a model.
    if (selected == _instanciatedCharacter) return;
    _instanciatedCharacter = selected;
    if (MainCharacter) {
        MainCharacter->Destroy();
        BoulderTransform->Destroy();
    }

    // The start poses and the scale come from OnCreate, which must have run before this.
    MainCharacter = Owner().AddCopy(CharacterTemplate(selected));
    MainCharacter->SetLocalPose(_playerStartPos);
    MainCharacter->SetLocalScale(_characterOriginalScale);
    CharacterAnimator = MainCharacter->Require<Animator>();

    const Node* ownBoulder = MainCharacter->Require<CharacterScript>().AlternateBoulderTemplate;
    BoulderTransform = Owner().AddCopy(*Handle(ownBoulder ? ownBoulder : Templates::Find("Boulder_Default")));
    BoulderTransform->SetLocalPose(_boulderStartPos);
    // MeetHazards ignores an inactive boulder, so the new one is harmless until it is dropped.
    BoulderTransform->SetActive(false);

    // The fire hangs on the model, so each new model needs its own; it starts inactive, which
    // means not burning.
    _fireParticles = VelmoraUtils::InstantiateTemplate("BodyFire", *MainCharacter, {0, 0.5f, 0});
    _fireParticles->SetActive(false);
    SetBoostCharacterLight(BGTemplates.at(CurrentBG).Ambiences.at(CurrentAmbience).CharacterBoost);
}

void GamePlayScript::SetBoostCharacterLight(float boost) {
    CharacterScript* character = MainCharacter ? MainCharacter->Get<CharacterScript>() : nullptr;
    if (!character) return;
    character->SetBoost(boost);
    _boostCharacterLight = boost;
}

float GamePlayScript::MusicFrequencyHighPass() const { return MusicHighPass->CutoffFrequency; }

void GamePlayScript::FadeMusicFrequency(bool inGame, float duration) {
    // Pausing and resuming in quick succession would leave two fades with opposite targets, so the
    // older one is ended.
    _musicFilterTween.Kill();
    _musicFilterTween = Tweens::To(*this, std::bind_front(&GamePlayScript::MusicFrequencyHighPass, this),
                                   std::bind_front(&GamePlayScript::SetMusicFrequencyHighPass, this),
                                   inGame ? 0.f : kMenuHighPass, duration);
}
