#include "game/look/HeroStandOut.h"

#include <set>

#include "engine/render/MeshRenderer.h"
#include "game/look/CharacterScript.h"
#include "game/run/GamePlayScript.h"

namespace {

const Color kRim = Rgb(0xfff3d6);
/// Less than the depth of a block between them, so that the track in front still hides the hero.
constexpr float kAhead = 1.2f;

}  // namespace

void HeroStandOut::OnUpdate() {
    Node* hero = Run->MainCharacter.Get();
    if (!hero || hero == _dressed.Get()) return;
    _dressed = *hero;
    // The model must have materials of its own before they change; those of screens' models stay as they are.
    auto& character = hero->Require<CharacterScript>();
    character.SetBoost(character.Boost());

    std::set<Material*> materials, rims;
    for (MeshRenderer* renderer : hero->GetAllInChildren<MeshRenderer>()) {
        const bool isRim = renderer->Owner().Name.starts_with("Outline_");
        for (const MaterialPtr& material : renderer->Materials) (isRim ? rims : materials).insert(material.get());
    }
    for (Material* material : materials) material->Setback -= kAhead;
    for (Material* rim : rims) {
        rim->Setback -= kAhead;
        rim->Color = kRim;
    }
}
