/*
 * Converts positions between the world and the UI, fits images into boxes, finds points on
 * circles, climbs the node tree and drives animators. The position functions read the current
 * Screen or canvas size, so their results hold only until that changes. The animator functions all
 * go through UsableAnimator, and a node without a working animator costs a warning and nothing
 * more.
 */
#include "cash/util/HelperScene.h"

#include "cash/util/DebugLog.h"
#include "cash/util/RandomCenter.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/text/Format.h"
#include "engine/ui/Canvas.h"

namespace HelperFuncs {
namespace {

// `caller` only names the function in the warning. The pointer may be null, so check it before
// use.
Animator* UsableAnimator(const Node& node, std::string_view caller) {
    Animator* animator = node.Get<Animator>();
    if (animator && animator->IsEnabled()) return animator;
    DebugLog::LogWarning(Format("{0} Animator Is Can Not Use", caller));
    return nullptr;
}

}  // namespace

Vec3 GetUIToWordPos(const RectTransform& element, const Camera& camera) {
    const Screen& screen = Screen::Instance();
    const Vec2 viewport = Vec2(element.LocalToScreen()[3]) / screen.Size();
    // Moves the range 0 to 1 to -1 to 1 about the view's centre: 0.75 becomes 0.5, half-way to the
    // edge. The depth of 0 below puts the result in the camera's own plane.
    const Vec2 fromCentre = (viewport * 2.f - 1.f) * camera.HalfExtents(screen.Aspect());
    return camera.Owner().WorldPosition() + camera.Owner().WorldRotation() * Vec3(fromCentre, 0);
}

Vec2 GetWorldToUIPos(const RectTransform& space, Vec3 point, const Camera& camera) {
    // A point that ScreenToLocal can't place comes back as (0, 0), just like one at the origin.
    return space.ScreenToLocal(Vec2(camera.WorldToViewport(point)) * Screen::Instance().Size()).value_or(Vec2(0));
}

Vec2 GetWorldToUIPos(const Canvas& canvas, Vec3 point, const Camera& camera) {
    // Measured from the centre: on a canvas 800 wide, viewport x of 1 gives 400.
    return (Vec2(camera.WorldToViewport(point)) - 0.5f) * canvas.Size();
}

Vec2 AutoFitImage(Vec2 size, Vec2 box) {
    // The smaller ratio keeps the shape and fits both sides: 200 by 100 in a box of 100 by 100
    // gives 100 by 50. Small images grow too. The test prevents a division by zero.
    return size.x > 0 && size.y > 0 ? size * std::min(box.x / size.x, box.y / size.y) : size;
}

void AutoFitImage(RectTransform& image, Vec2 box) { image.SetSize(AutoFitImage(image.Size(), box)); }

Vec2 GetCirclePoint2(float radius, float radians) { return radius * Vec2(std::cos(radians), std::sin(radians)); }

Vec3 GetCirclePoint3(float radius, float radians) {
    const Vec2 point = GetCirclePoint2(radius, radians);
    // The second coordinate goes to z, so the circle lies flat around the origin.
    return {point.x, 0, point.y};
}

Vec3 GetCirclePoint3Random(float radius) {
    // Only the angle is random, so the point lies on the rim and not inside.
    return GetCirclePoint3(radius, RandomCenter::Instance().GetFloatRange(0, PI2));
}

Node& GetRootParent(Node& node) {
    Node* parent = node.Parent();
    // Stops one level below the top: for a chain root, A, B it returns A from B, and the root only
    // for itself.
    return parent && parent->Parent() ? GetRootParent(*parent) : node;
}

Canvas* GetParentCanvasScaler(const Node& node) { return node.GetInParents<Canvas>(); }

void PlayAnimatorAnimation(const Node& node, std::string_view state) {
    if (Animator* animator = UsableAnimator(node, "PlayAnimatorAnimation")) animator->Play(state);
}

void PlayAnimatorByTigger(const Node& node, std::string_view trigger) {
    if (Animator* animator = UsableAnimator(node, "PlayAnimatorByTigger")) animator->SetTrigger(trigger);
}

float GetAnimationLength(const Node& node, std::string_view state) {
    const Animator* animator = UsableAnimator(node, "GetAnimationLength");
    // 0 also stands for an animator that can't be used.
    return animator ? animator->ClipLength(state) : 0;
}

bool CheckAnimatorPlayClipByName(const Node& node, std::string_view state) {
    const Animator* animator = UsableAnimator(node, "CheckAnimatorPlayClipByName");
    return animator && animator->CurrentState() == state;
}

}  // namespace HelperFuncs
