#pragma once

#include "engine/scene/Component.h"

class GamePlayScript;
class Node;

/// Sets the hero on the track apart from all that shares its colours or its place: a light outline where the props
/// have dark ones, and a place a little in front, so that what only passes behind it is never drawn over it.
class HeroStandOut final : public Component {
public:
    Handle<GamePlayScript> Run;

private:
    void OnUpdate() override;

    /// The model that has been dressed; each character swap brings a new one.
    Handle<Node> _dressed;
};
