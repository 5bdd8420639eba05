/*
 * Stores each node's pose relative to its parent and derives the world matrix when it is asked
 * for. The setters only mark this node and those below it as stale, so a run of changes costs one
 * rebuild.
 */
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/Node.h"

void Node::SetLocalPosition(Vec3 position) {
    _position = position;
    InvalidateWorld();
}

void Node::SetLocalRotation(Quat rotation) {
    _rotation = rotation;
    InvalidateWorld();
}

void Node::SetLocalScale(Vec3 scale) {
    _scale = scale;
    InvalidateWorld();
}

void Node::SetLocalPose(Vec3 position, Quat rotation) {
    _position = position;
    SetLocalRotation(rotation);
}

const Mat4& Node::LocalToWorld() const {
    if (_worldIsStale) {
        Mat4 local = glm::mat4_cast(_rotation);
        // Scaling the columns of the rotation gives rotation times scale, so a point is scaled
        // first, then rotated, then moved.
        for (int axis = 0; axis < 3; ++axis) local[axis] *= _scale[axis];
        local[3] = Vec4(_position, 1);
        // Refreshes stale ancestors on the way, so no fresh matrix sits under a stale one.
        _localToWorld = _parent ? _parent->LocalToWorld() * local : local;
        _worldIsStale = false;
    }
    return _localToWorld;
}

void Node::SetWorldPosition(Vec3 position) {
    SetLocalPosition(_parent ? TransformPoint(glm::inverse(_parent->LocalToWorld()), position) : position);
}

Quat Node::WorldRotation() const { return _parent ? _parent->WorldRotation() * _rotation : _rotation; }

Vec3 Node::WorldScale() const { return _parent ? _parent->WorldScale() * _scale : _scale; }

void Node::InvalidateWorld() {
    // All that is below a stale node is stale already.
    if (_worldIsStale) return;
    _worldIsStale = true;
    for (const auto& child : _children) child->InvalidateWorld();
}
