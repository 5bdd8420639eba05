#pragma once

#include <functional>

#include "engine/scene/Node.h"

/// A dark spot on the ground under something. It tells the player where a jump will land.
class BlobShadow final : public Component {
public:
    /// Asked every frame, since the hero and the boulder change with the character. Null casts no shadow.
    std::function<const Node*()> Caster;
    /// The spot itself, lying flat at size 1.
    Handle<Node> Spot;
    float Diameter = 1;

private:
    void OnUpdate() override;
};
