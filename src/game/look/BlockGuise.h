#pragma once

#include "engine/scene/Component.h"

class BlockScript;

/// Plain, falling and moving blocks come from one pool. This shows each as what its place makes of it.
class BlockGuise final : public Component {
public:
    Handle<BlockScript> Link;
    /// Stairs never move, and have no look for it.
    Handle<Node> Plain, Falling, Moving;

private:
    void OnEnable() override;
    // A platform with nowhere to go becomes a plain block after it has been shown.
    void OnUpdate() override;

    void ShowOnly(Node& look);
};
