/*
 * Looks up character models, and tints or brightens one without changing the materials it shares
 * with others. The first SetColor or SetBoost swaps in copies; later calls work on those.
 */
#include "game/look/CharacterScript.h"

#include <utility>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Templates.h"

Node* CharacterScript::FindTemplate(std::string_view id) {
    Node* model = Templates::Find(id);
    return model && model->Get<CharacterScript>() ? model : nullptr;
}

void CharacterScript::SetColor(::Color tint) {
    CloneMaterialsOnce();
    _color = tint;
    // Starts from the remembered base colour, so tints replace each other: half brightness set
    // twice is still half, not a quarter.
    for (const auto& [material, baseColor] : _materialsBaseColor) material->Color = baseColor * tint;
}

void CharacterScript::SetBoost(float boost) {
    CloneMaterialsOnce();
    _boost = boost;
    for (const auto& [material, baseColor] : _materialsBaseColor) material->Boost = boost;
}

void CharacterScript::CloneMaterialsOnce() {
    if (std::exchange(_materialCloned, true)) return;
    std::map<MaterialPtr, MaterialPtr> replacements;
    CloneMaterials(replacements);
}

void CharacterScript::CloneMaterials(std::map<MaterialPtr, MaterialPtr>& replacements) {
    for (MeshRenderer* renderer : Owner().GetAllInChildren<MeshRenderer>()) {
        for (MaterialPtr& material : renderer->Materials) {
            // A material not met before gives a null entry, which is filled once. Parts that
            // shared a material therefore go on sharing its copy.
            MaterialPtr& copy = replacements[material];
            if (!copy) {
                copy = std::make_shared<Material>(*material);
                _materialsBaseColor[copy] = copy->Color;
            }
            material = copy;
        }
    }
}
