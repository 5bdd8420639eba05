#pragma once

#include "engine/core/Math.h"

/// The cast's one rig at one moment. Joints hold Euler angles: about X a limb swings back, about Z it rises to +X.
struct HeroPose {
    // The whole figure, about its middle.
    float Lift = 0;
    Vec3 Tumble{0};
    Vec3 Scale{1};

    Vec3 Body{0}, Head{0};
    Vec3 ArmL{0}, ArmR{0}, LegL{0}, LegR{0};
    Vec3 Tail{0}, Scarf{0};
    /// From 0, spread, to 1, folded.
    float Wings = 0;
};

/// Each motion gives the pose at a point of its clip, from 0 to 1.
namespace HeroPoses {

HeroPose Stand(float t);
HeroPose Run(float t);
HeroPose Jump(float t);
HeroPose Somersault(float t);
HeroPose Fall(float t);
HeroPose Land(float t);
HeroPose Dead(float t);
HeroPose Stumble(float t);
HeroPose Plunge(float t);
HeroPose Squashed(float t);
HeroPose Respawn(float t);
HeroPose Cheer(float t);
HeroPose Photo(float t);

}  // namespace HeroPoses
