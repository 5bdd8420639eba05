#pragma once

#include <map>
#include <string_view>

#include "engine/render/Material.h"
#include "engine/scene/Node.h"

/// What sets a character's model apart, and its tint and brightness.
class CharacterScript final : public Component {
public:
    /// The model of that character, to be copied; null when the id names none.
    static Node* FindTemplate(std::string_view id);

    /// Null for the default boulder.
    Handle<Node> AlternateBoulderTemplate;
    float VoicePitch = 1;

    ::Color Color() const { return _color; }
    void SetColor(::Color tint);
    float Boost() const { return _boost; }
    void SetBoost(float boost);

    /// Gives this model materials of its own. `replacements` maps each shared one to its copy.
    void CloneMaterials(std::map<MaterialPtr, MaterialPtr>& replacements);

private:
    void CloneMaterialsOnce();

    ::Color _color = kWhite;
    float _boost = 1.5f;
    bool _materialCloned = false;
    std::map<MaterialPtr, ::Color> _materialsBaseColor;
};
