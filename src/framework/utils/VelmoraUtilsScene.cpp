/*
 * Finds, copies, re-parents and animates nodes of the scene. Lookups differ in how they fail:
 * RequireChild and InstantiateTemplate throw with a message that names what was sought, while
 * FindObject returns null. The animations start tweens and return at once, leaving the last step
 * to a completion callback.
 */
#include <cxxabi.h>

#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "engine/text/Format.h"
#include "engine/tween/Tweens.h"
#include "framework/utils/VelmoraUtils.h"

namespace VelmoraUtils {
namespace {

// Kept as a service, so there is one override at a time and a later call replaces it.
struct CameraOverride {
    Handle<Node> _mazeCamObject;
};

std::string ReadableName(const std::type_info& type) {
    // The demangler allocates with malloc, hence std::free as the deleter. It returns null when it
    // fails, and then the raw type name has to do.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    return name ? name.get() : type.name();
}

}  // namespace

Node& RequireChild(const Node* root, std::string_view path, const std::type_info& componentType) {
    if (Node* child = root ? root->FindChild(path) : nullptr) return *child;
    const std::string reason = root ? root->Name + " has no such child" : "the root object is null";
    throw std::runtime_error(Format("Cannot find the {0} at \"{1}\": {2}", ReadableName(componentType), path, reason));
}

Node* FindObject(std::string_view name) {
    Node* found = nullptr;
    // The walk goes on after a match, so the test of `found` is what keeps the first one.
    Scene::Root().Walk([&](Node& node) {
        if (!found && node.IsActive() && node.Name == name) found = &node;
    });
    return found;
}

Node& InstantiateTemplate(std::string_view path) {
    const Node* original = Templates::Find(path);
    if (!original) throw std::invalid_argument(Format("There is no template \"{0}\"", path));
    return Scene::Root().AddCopy(*original);
}

Node& InstantiateTemplate(std::string_view path, Node& parent, Vec3 position, Quat rotation) {
    Node& copy = InstantiateTemplate(path);
    copy.SetLocalPose(position, rotation);
    // The copy starts under the scene root. Keeping the local pose makes the position and rotation
    // set above count relative to the new parent.
    copy.SetParent(parent, Keep::LocalPose);
    return copy;
}

void SetLayerOfGo(int layer, Node& node, bool allChildren) {
    if (allChildren) return SetLayerRecursively(node, layer);
    node.Layer = layer;
    for (Node* child : node.Children()) child->Layer = layer;
}

void SetLayerRecursively(Node& node, int layer) {
    node.Walk([&](Node& each) { each.Layer = layer; });
}

// The node ends with a local scale of one whatever it had before, and keeps its local position
// unless one is given.
void KeepSizeButChangeParent(Node& node, Node& parent, std::optional<Vec3> localPosition) {
    node.SetParent(parent, Keep::LocalPose);
    node.SetLocalScale(Vec3(1));
    if (localPosition) node.SetLocalPosition(*localPosition);
}

void OverrideCameraObject(Node* cameraObject) { Services::Get<CameraOverride>()._mazeCamObject = cameraObject; }

void KillAllTweens(const Object* target, bool completeFirst) {
    if (!target) return;
    // Completing has to come first, as a killed tween can no longer be completed.
    if (completeFirst) Tweens::Complete(*target);
    Tweens::Kill(*target);
}

// Grows the node to 1.5 and then brings it to a scale of one, whatever scale it began with. A
// delay of 0.2 returns 0.35: 0.2 + 0.05 + 0.1.
float BumpAnim(Node& node, float delay) {
    constexpr float kPeakScale = 1.5f;
    constexpr float kRiseSeconds = 0.05f;
    constexpr float kFallSeconds = 0.1f;
    Tweens::Scale(node, Vec3(kPeakScale), kRiseSeconds).SetDelay(delay).OnComplete([&node] {
        Tweens::Scale(node, Vec3(1), kFallSeconds);
    });
    return delay + kRiseSeconds + kFallSeconds;
}

void ShakeAnim(Node& node, float amplitude, bool vertical, bool horizontal) {
    constexpr float kSeconds = 0.1f;
    const Vec3 start = node.LocalPosition();
    // The flags name the line that the node swings across, not the one that it moves along.
    const Vec3 offset(vertical ? amplitude : 0, horizontal ? amplitude : 0, 0);
    node.SetLocalPosition(start - offset);
    // Older tweens of the node go before the new one starts; killing after Move would stop the
    // shake itself.
    Tweens::Kill(node);
    // With an amplitude of 5 and `vertical` set, x jumps to 5 below its start, glides to 5 above
    // it in a tenth of a second, then snaps back.
    Tweens::Move(node, start + offset, kSeconds).OnComplete([&node, start] { node.SetLocalPosition(start); });
}

}  // namespace VelmoraUtils
