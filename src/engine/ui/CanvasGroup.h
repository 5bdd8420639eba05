#pragma once

#include "engine/scene/Component.h"

/// Fades, locks or clips a node and all below it.
class CanvasGroup final : public Component {
public:
    float Alpha = 1;
    /// Otherwise it still stops the pointer, but no handler hears of it.
    bool Interactable = true;
    /// Otherwise the pointer passes through.
    bool BlocksHits = true;
    /// Nothing is drawn or hit outside the node's rectangle.
    bool Clips = false;
};
