#pragma once

#include "engine/scene/Component.h"

class GamePlayScript;
class Node;

/// Lights the edge of a corner's tile for exactly as long as a tap there would turn, so that the player sees the feet
/// leave it even while the body, drawn above the tile, still seems to stand on it.
class CornerCue final : public Component {
public:
    Handle<GamePlayScript> Run;
    /// Lies flat, one tile across.
    Handle<Node> Glow;

private:
    void OnUpdate() override;

    float _age = 0;
};
