/*
 * Casts rays against boxes. A box is in the shared roster while it is enabled, and Raycast keeps
 * the smallest entry distance that Intersect gives for the boxes there. Intersect works in the
 * box's own axes but answers in world units, so boxes of different scale can be compared.
 */
#include "engine/physics/BoxCollider.h"

#include <algorithm>
#include <limits>

#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include "engine/core/Roster.h"
#include "engine/scene/Node.h"

void BoxCollider::OnEnable() { Services::Get<Roster<BoxCollider>>().Join(*this); }

void BoxCollider::OnDisable() { Services::Get<Roster<BoxCollider>>().Leave(*this); }

std::optional<float> BoxCollider::Intersect(Vec3 origin, Vec3 direction) const {
    const Mat4& toWorld = Owner().LocalToWorld();
    const glm::mat3 axes(toWorld);
    // Subtracting first keeps the numbers small, and so exact, far from the world's origin.
    const Vec3 offset = origin - Vec3(toWorld[3]) - axes * Center;
    const Vec3 half = Size / 2.f;

    // Most boxes are nowhere near the ray, which a sphere around them shows cheaply.
    const Vec3 reach = glm::abs(axes[0]) * half.x + glm::abs(axes[1]) * half.y + glm::abs(axes[2]) * half.z;
    const Vec3 aside = glm::cross(offset, direction);
    // With a direction of length 1, the cross product's length is the line's distance from the
    // box's centre. A scale of 0 on some axis leaves no inverse to take below.
    if (glm::dot(aside, aside) > glm::dot(reach, reach) || glm::determinant(axes) == 0) return std::nullopt;

    const glm::mat3 toLocal = glm::inverse(axes);
    const Vec3 start = toLocal * offset;
    // Left unnormalised, so that a distance along it is still a world distance.
    const Vec3 step = toLocal * direction;
    float enter = std::numeric_limits<float>::lowest();
    float leave = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        // Parallel to this pair of faces, the ray would divide by zero; it runs between them or
        // misses.
        if (step[axis] == 0) {
            if (std::abs(start[axis]) > half[axis]) return std::nullopt;
            continue;
        }
        const float low = (-half[axis] - start[axis]) / step[axis];
        const float high = (half[axis] - start[axis]) / step[axis];
        // With half 1, start -3 and step 1, the ray enters at 2 and leaves at 4.
        enter = std::max(enter, std::min(low, high));
        leave = std::min(leave, std::max(low, high));
    }
    if (enter < 0 || enter > leave) return std::nullopt;
    return enter;
}

std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction) {
    std::optional<RayHit> nearest;
    Services::Get<Roster<BoxCollider>>().ForEach([&](BoxCollider& box) {
        const auto distance = box.Intersect(origin, direction);
        if (distance && (!nearest || *distance < nearest->Distance)) {
            nearest = {&box, *distance, origin + direction * *distance};
        }
    });
    return nearest;
}
