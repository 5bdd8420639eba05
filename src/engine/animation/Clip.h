#pragma once

#include <functional>
#include <vector>

#include "engine/animation/Curve.h"

class Node;

/// Keyed curves and events, bound to the nodes that they move. An `Animator` plays it.
class Clip {
public:
    struct TimedEvent {
        float Time;
        std::function<void()> Call;
    };

    explicit Clip(float seconds = 0) : _length(seconds) {}

    Clip& Looping();

    /// Calls `sample` with the clip's time in every frame.
    Clip& Drive(std::function<void(float)> sample);
    template <class T, class Setter>
    Clip& Animate(Curve<T> curve, Setter set) {
        return Drive([curve = std::move(curve), set = std::move(set)](float time) { set(curve.Evaluate(time)); });
    }

    // A node's local pose; rotations are Euler angles in degrees.
    Clip& Move(Node& node, Curve<Vec3> curve);
    Clip& Rotate(Node& node, Curve<Vec3> curve);
    Clip& Scale(Node& node, Curve<Vec3> curve);

    /// Events of one moment run in the order in which they were added.
    Clip& At(float time, std::function<void()> event);
    Clip& Show(float time, Node& node);
    Clip& Hide(float time, Node& node);

    float Length() const { return _length; }
    bool IsLooping() const { return _looping; }
    const std::vector<TimedEvent>& Events() const { return _events; }
    void Sample(float time) const;

private:
    float _length;
    bool _looping = false;
    std::vector<std::function<void(float)>> _tracks;
    std::vector<TimedEvent> _events;
};
