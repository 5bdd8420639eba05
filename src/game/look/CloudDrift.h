#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

/// Moves its node's children across a camera's view, deep in its mist, more slowly than the world, and wraps them
/// around. Its node is a child of the camera's.
class CloudDrift final : public Component {
private:
    void OnStart() override;
    void OnUpdate() override;
    void Place(Node& cloud, Vec2 position) const;

    Vec3 _lastPosition{0};
};
