#pragma once

#include "engine/scene/Component.h"

/// Fades or clips a node and all below it, or lets the pointer through them.
class CanvasGroup final : public Component {
public:
    float Alpha = 1;
    bool BlocksHits = true;
    /// Nothing is drawn or hit outside the node's rectangle.
    bool Clips = false;
};
