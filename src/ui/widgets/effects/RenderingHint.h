#pragma once

#include "engine/scene/Component.h"

/// Draws the mesh on its node earlier or later than others of its kind.
class RenderingHint final : public Component {
public:
    /// Added to the material's default queue.
    int renderingOrder = 0;
    /// Reaches the direct children too, but no further.
    bool Recursive = true;

private:
    void OnStart() override;

    void Apply(const Node& node) const;
};
