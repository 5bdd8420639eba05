#pragma once

#include "engine/scene/Component.h"

class GamePlayScript;
class Node;

/// Frames a corner's tile in bright bars for exactly as long as a tap there would turn, so that the moment reads at a
/// glance, and the feet are seen to leave it even while the body, drawn above the tile, still seems to stand on it.
class CornerCue final : public Component {
public:
    Handle<GamePlayScript> Run;
    /// Frames the tile's top and the sides that face the view; its bars share one material.
    Handle<Node> Glow;

private:
    void OnUpdate() override;

    float _age = 0;
};
