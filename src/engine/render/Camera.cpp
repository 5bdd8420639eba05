/*
 * Builds from a camera's pose and settings the MeshView that meshes are drawn with. View sets the
 * projection first, because the mist ramps need its axes and half height. Cameras enter the
 * stage's list in the order in which they are enabled.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/render/Light.h"
#include "engine/render/Screen.h"
#include "engine/render/Stage.h"
#include "engine/scene/Node.h"

namespace {

/// So far below zero that the other ramps decide, even between the corners of a large triangle.
const Vec3 kNoMist{0, 0, -1000};

/// A point stands higher in the view by its height and by its distance, so those two give the third.
Vec3 HorizonRamp(const Mist& mist, Vec3 viewUp, float halfHeight) {
    const float risePerDistance = glm::length(Vec2(viewUp.x, viewUp.z));
    if (mist.HorizonFade <= 0 || risePerDistance == 0) return kNoMist;
    // Clip Y times halfHeight is height * viewUp.y + distance * risePerDistance; this solves it
    // for the distance, as weights for height and clip Y.
    const Vec2 distance = Vec2(-viewUp.y, halfHeight) / risePerDistance;
    // With Horizon 100 and HorizonFade 20, the share is 0 at a distance of 80, a half at 90 and 1
    // at 100.
    return Vec3(distance, mist.HorizonFade - mist.Horizon) / mist.HorizonFade;
}

}  // namespace

Vec2 Camera::HalfExtents(float aspect, float narrowestAspect) const {
    // At size 5 and a narrowest aspect of 0.5625, an aspect of 1 gives 5 by 5, and 0.5 gives
    // 2.8125 by 5.625.
    const float halfWidth = OrthographicSize * std::max(aspect, narrowestAspect);
    return {halfWidth, halfWidth / aspect};
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    const Vec3 seen = glm::conjugate(Owner().WorldRotation()) * (point - Owner().WorldPosition());
    return {Vec2(seen) / HalfExtents(Screen::Instance().Aspect()) * 0.5f + 0.5f, seen.z};
}

MeshView Camera::View(float aspect) const {
    const Vec2 half = HalfExtents(aspect);
    MeshView view{.Origin = Owner().WorldPosition(), .Axes = glm::mat3_cast(Owner().WorldRotation())};
    // The transpose undoes the rotation. There is no translation, since positions already count
    // from Origin.
    view.ToClip = glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, Near, Far) * Mat4(glm::transpose(view.Axes));
    AddLight(view);
    AddMist(view, half.y);
    return view;
}

void Camera::AddLight(MeshView& view) const {
    const Stage& stage = Stage::Instance();
    view.Ambient = stage.AmbientLight;
    // No early exit: the last matching light overwrites the others. With none, the view keeps its
    // black default.
    for (const Light* light : stage.Lights) {
        if (!(light->LayerMask & LayerMask)) continue;
        view.LightColor = light->Color * light->Intensity;
        view.TowardLight = light->Owner().WorldRotation() * -kAxisZ;
    }
}

void Camera::AddMist(MeshView& view, float halfHeight) const {
    view.MistColor = Mist.Material ? Mist.Material->Color : Background;
    // Depth 4 and Rise 0 give a half at 2 below Top and 1 at 4 below.
    const Vec3 byDepth = Mist.Depth > 0 ? Vec3(-1, Mist.Rise, Mist.Top - view.Origin.y) / Mist.Depth : Vec3(0);
    const float bandInClipSpace = 2 * Mist.Band;
    // Clip Y spans 2, so shares of the height are doubled. Band 0.2 and Floor 0.1 give 1 at clip Y
    // -0.8 and 0 at -0.4.
    const Vec3 byBand = Mist.Band > 0 ? Vec3(0, -1, bandInClipSpace + 2 * Mist.Floor - 1) / bandInClipSpace : kNoMist;
    view.MistRamps = {byDepth, byBand, HorizonRamp(Mist, view.Axes[1], halfHeight)};
}

void Camera::OnEnable() { Stage::Instance().Cameras.push_back(this); }

void Camera::OnDisable() { std::erase(Stage::Instance().Cameras, this); }
