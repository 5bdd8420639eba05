#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

/// A box that rays can hit, in its node's local space.
class BoxCollider final : public Component {
public:
    Vec3 Center{0};
    Vec3 Size{1};

    /// How far along the ray the box begins. A ray that starts inside it does not hit it.
    std::optional<float> Intersect(Vec3 origin, Vec3 direction) const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

struct RayHit {
    BoxCollider* Collider;
    float Distance;
    Vec3 Point;
};

/// The nearest box on an active node along a ray in world space. `direction` has length 1.
std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction);
