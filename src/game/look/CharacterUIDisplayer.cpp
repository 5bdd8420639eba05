/*
 * Puts a copy of a character's model under a root node in a screen, standing at half speed, and
 * removes the previous one first.
 */
#include "game/look/CharacterUIDisplayer.h"

#include "engine/animation/Animator.h"
#include "framework/utils/VelmoraUtils.h"
#include "game/look/CharacterScript.h"

void CharacterUIDisplayer::Init(std::string_view chracterName) {
    CleanDisplayer();
    const Node* model = CharacterScript::FindTemplate(chracterName);
    if (!model) return;

    _character = CharacterRoot->AddCopy(*model);
    VelmoraUtils::SetLayerOfGo("Canvas Camera", *_character, true);
    _character->SetLocalPose(Vec3(0));
    // A model starts at 1.5. Setting the boost also gives this copy its own materials, so the
    // shared ones keep their brightness.
    _character->Require<CharacterScript>().SetBoost(1);
    _characterAnimator = _character->Require<Animator>();
    _characterAnimator->Play("Pimlo_Stand");
    _characterAnimator->Speed = 0.5f;
    CharacterRoot->SetActive(true);
}

void CharacterUIDisplayer::CleanDisplayer() {
    _characterAnimator = nullptr;
    if (_character) _character->Destroy();
    CharacterRoot->SetActive(false);
}
