/*
 * Builds the tweens that move, turn, scale or shake a node in its local space. Whole properties go
 * through the node's own getter and setter, while a path has a motion that keeps its points and
 * total length. A shake is a random path of offsets played relative to where the node stands. The
 * node is held by reference and is also the tween's target, so the tween stops when the node is
 * gone.
 */
#include <algorithm>

#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"

namespace {

template <class Value>
Tween TweenProperty(Node& node, Value (Node::*get)() const, void (Node::*set)(Value), Value to, float seconds) {
    return Tweens::To(node, std::bind_front(get, &node), std::bind_front(set, &node), to, seconds);
}

Tween MoveOnAxis(Node& node, int axis, float to, float seconds) {
    const auto get = [&node, axis] { return node.LocalPosition()[axis]; };
    const auto set = [&node, axis](float value) {
        // Reads the position afresh at each step, so that tweens on different axes of one node can
        // run together.
        Vec3 position = node.LocalPosition();
        position[axis] = value;
        node.SetLocalPosition(position);
    };
    return Tweens::To(node, get, set, to, seconds);
}

class PathMotion final : public Motion {
public:
    PathMotion(Node& node, std::vector<Vec3> points) : _node(node), _points(std::move(points)) {}

    // Must run only once, as it shifts the points, puts the start in front and adds to the length.
    // Timeline sees to that, even across a rewind.
    void Begin(bool relative) override {
        const Vec3 start = _node.LocalPosition();
        if (relative) {
            for (Vec3& point : _points) point += start;
        }
        _points.insert(_points.begin(), start);
        for (size_t i = 1; i < _points.size(); ++i) _length += glm::distance(_points[i - 1], _points[i]);
    }

    void Apply(float progress) override { _node.SetLocalPosition(PointAt(progress * _length)); }

private:
    // Uses up the distance leg by leg. With legs of 3 and 4, progress 0.5 gives 3.5: the first leg
    // takes 3, and the remaining 0.5 is an eighth of the second. A distance at or past the end, as
    // from an ease that overshoots, gives the last point.
    Vec3 PointAt(float distance) const {
        for (size_t i = 1; i < _points.size(); ++i) {
            const float leg = glm::distance(_points[i - 1], _points[i]);
            if (distance < leg) return Lerp(_points[i - 1], _points[i], distance / leg);
            distance -= leg;
        }
        return _points.back();
    }

    Node& _node;
    std::vector<Vec3> _points;
    float _length = 0;
};

std::vector<Vec3> ShakeOffsets(const Shake& shake) {
    Random& random = Random::Effects();
    // At 10 swings a second, 0.5 seconds gives 5 points: four random ones that fade through 1,
    // 0.8, 0.6 and 0.4, then the zero left by the loop, which brings the node home.
    const int swings = std::max(2, static_cast<int>(static_cast<float>(shake.Vibrato) * shake.Seconds));
    std::vector<Vec3> offsets(swings, Vec3(0));
    float angle = random.Range(0.f, 360.f);
    for (int i = 0; i < swings - 1; ++i) {
        const float fade = shake.FadeOut ? 1 - static_cast<float>(i) / static_cast<float>(swings) : 1;
        const float yaw = random.Range(-shake.Randomness, shake.Randomness);
        offsets[i] = Euler({0, yaw, angle}) * kAxisX * shake.Strength * fade;
        angle += 180 + random.Range(-shake.Randomness, shake.Randomness);
    }
    return offsets;
}

}  // namespace

Tween Tweens::Move(Node& node, Vec3 to, float seconds) {
    return TweenProperty(node, &Node::LocalPosition, &Node::SetLocalPosition, to, seconds);
}

Tween Tweens::MoveX(Node& node, float to, float seconds) { return MoveOnAxis(node, 0, to, seconds); }
Tween Tweens::MoveY(Node& node, float to, float seconds) { return MoveOnAxis(node, 1, to, seconds); }
Tween Tweens::MoveZ(Node& node, float to, float seconds) { return MoveOnAxis(node, 2, to, seconds); }

Tween Tweens::Rotate(Node& node, Quat to, float seconds) {
    return TweenProperty(node, &Node::LocalRotation, &Node::SetLocalRotation, to, seconds);
}

Tween Tweens::Scale(Node& node, Vec3 to, float seconds) {
    return TweenProperty(node, &Node::LocalScale, &Node::SetLocalScale, to, seconds);
}

Tween Tweens::MoveAlong(Node& node, std::vector<Vec3> points, float seconds) {
    return Start(node, seconds, std::make_unique<PathMotion>(node, std::move(points)));
}

Tween Tweens::ShakePosition(Node& node, const Shake& shake) {
    return MoveAlong(node, ShakeOffsets(shake), shake.Seconds).SetRelative().SetEase(Ease::Linear);
}
