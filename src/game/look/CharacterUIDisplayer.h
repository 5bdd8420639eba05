#pragma once

#include <string_view>

#include "engine/scene/Node.h"

class Animator;

/// Shows a character's model inside a screen.
class CharacterUIDisplayer final : public Component {
public:
    Handle<Node> CharacterRoot;

    /// An id with no model leaves it empty.
    void Init(std::string_view chracterName);
    void CleanDisplayer();

private:
    Handle<Node> _character;
    Handle<Animator> _characterAnimator;
};
