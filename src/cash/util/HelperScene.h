#pragma once

#include <cmath>
#include <string_view>

#include "engine/core/Math.h"

class Camera;
class Canvas;
class Node;
class RectTransform;

// The payment layer's helpers for geometry, the scene's tree and animators.
namespace HelperFuncs {

inline constexpr float IsFloatEqualsDifference = 0.01f;
inline constexpr float PI2 = 6.2831855f;

inline bool IsFloatEquals(float a, float b) { return std::abs(a - b) < IsFloatEqualsDifference; }
inline bool IsFloatEquals_xx(float a, float b) { return IsFloatEquals(a, b); }
inline bool IsFloatEquals_xxx(float a, float b) { return std::abs(a - b) < IsFloatEqualsDifference / 10; }
inline bool IsFloatZero(float a) { return IsFloatEquals(a, 0); }
inline bool IsVector3Zero(Vec3 v) { return IsFloatZero(v.x) && IsFloatZero(v.y) && IsFloatZero(v.z); }
inline bool IsVector3Equals(Vec3 a, Vec3 b) { return IsVector3Zero(a - b); }

/// The point of the camera's own plane that lies behind an element of the screen.
Vec3 GetUIToWordPos(const RectTransform& element, const Camera& camera);
/// Where a point of the world shows, in the space of an element or from the middle of a canvas.
Vec2 GetWorldToUIPos(const RectTransform& space, Vec3 point, const Camera& camera);
Vec2 GetWorldToUIPos(const Canvas& canvas, Vec3 point, const Camera& camera);

/// The largest size of the same shape that fits the box.
Vec2 AutoFitImage(Vec2 size, Vec2 box);
void AutoFitImage(RectTransform& image, Vec2 box);

/// Counter-clockwise from +X; in three dimensions the circle lies flat.
Vec2 GetCirclePoint2(float radius, float radians);
Vec3 GetCirclePoint3(float radius, float radians);
Vec3 GetCirclePoint3Random(float radius);

/// The top-level node above this one.
Node& GetRootParent(Node& node);
// A canvas both scales and is hit, so the two find the same.
Canvas* GetParentCanvasScaler(const Node& node);
inline Canvas* GetParentGraphicRaycaster(const Node& node) { return GetParentCanvasScaler(node); }

// These log a warning, and do nothing, when the node's animator is missing or disabled.
void PlayAnimatorAnimation(const Node& node, std::string_view state);
void PlayAnimatorByTigger(const Node& node, std::string_view trigger);
float GetAnimationLength(const Node& node, std::string_view state);
bool CheckAnimatorPlayClipByName(const Node& node, std::string_view state);

}  // namespace HelperFuncs
