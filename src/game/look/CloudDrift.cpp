#include "game/look/CloudDrift.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"

namespace {

/// Larger than the widest and the tallest view by a cloud, so that none is seen to wrap.
constexpr Vec2 kField{48, 64};
/// As a share of the mist's depth.
constexpr float kDepthInMist = 0.4f;
/// Steps of these shares of the field scatter any number of clouds evenly.
constexpr Vec2 kScatter{0.7549f, 0.5698f};

/// The sine of the least pitch, for a camera that has not been aimed yet.
constexpr float kFlattestView = -0.1f;

constexpr float kParallax = 0.35f;
constexpr Vec2 kWind{0.35f, 0};

}  // namespace

void CloudDrift::OnStart() {
    _lastPosition = Owner().WorldPosition();
    for (size_t i = 0; i < Owner().ChildCount(); ++i)
        Place(Owner().Child(i), kScatter * kField * static_cast<float>(i));
}

void CloudDrift::OnUpdate() {
    const Vec3 position = Owner().WorldPosition();
    const Vec2 travelled = glm::conjugate(Owner().WorldRotation()) * (position - _lastPosition);
    _lastPosition = position;
    for (size_t i = 0; i < Owner().ChildCount(); ++i) {
        Node& cloud = Owner().Child(i);
        Place(cloud, Vec2(cloud.LocalPosition()) + kWind * Time::Delta() - travelled * kParallax);
    }
}

void CloudDrift::Place(Node& cloud, Vec2 position) const {
    const Vec2 wrapped = glm::mod(position + kField / 2.f, kField) - kField / 2.f;
    // The view looks down, so along each line of sight one distance has the clouds' height.
    const Mist& mist = Owner().Parent()->Require<Camera>().Mist;
    const Mat4& toWorld = Owner().LocalToWorld();
    const float drop = mist.Top - kDepthInMist * mist.Depth - TransformPoint(toWorld, {wrapped, 0}).y;
    cloud.SetLocalPosition({wrapped, drop / std::min(TransformVector(toWorld, kAxisZ).y, kFlattestView)});
}
