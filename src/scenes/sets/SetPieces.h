#pragma once

#include <string>
#include <string_view>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"

/// What the screens' 3D sets are made of. Their cameras look along +Z, a little downward.
namespace SetPieces {

/// Turns a scenery's model so that the two sides which it has face the camera.
inline const Quat kCornerOn = Yaw(135);

/// Aimed at `focus`, with the fog's colour behind everything.
Camera& AddCamera(Node& parent, Vec3 focus, float pitchDegrees, float size, const Color& sky);
/// From over the viewer's left shoulder.
Light& AddSun(Node& parent, const Color& colour);
/// A model such as "Jungle/Peak0", with its torches lit. Haze, from 0 to 1, pales it toward the mist.
Node& AddModel(Node& parent, std::string_view model, Vec3 position, Quat rotation = kCornerOn, float haze = 0);
/// A sprite as a flat, unlit picture of that width, whose front faces -Z.
MeshRenderer& AddSprite(Node& parent, std::string_view sprite, Vec3 position, float width, const Color& tint = kWhite);
/// Turning rays of light in the camera's plane.
Node& AddSunburst(Node& parent, const Camera& camera, Vec3 position, float width, const Color& tint);

}  // namespace SetPieces
