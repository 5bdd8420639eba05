/*
 * Builds clips by chained calls: curves become tracks, which Sample runs in the order they were
 * added, and events go into a list that stays sorted by time, as the animator's playback needs.
 */
#include "engine/animation/Clip.h"

#include <algorithm>

#include "engine/scene/Node.h"

Clip& Clip::Looping() {
    _looping = true;
    return *this;
}

Clip& Clip::Drive(std::function<void(float)> sample) {
    _tracks.push_back(std::move(sample));
    return *this;
}

Clip& Clip::Move(Node& node, Curve<Vec3> curve) {
    return Animate(std::move(curve), [node = Handle(node)](Vec3 position) { node->SetLocalPosition(position); });
}

Clip& Clip::Rotate(Node& node, Curve<Vec3> curve) {
    return Animate(std::move(curve), [node = Handle(node)](Vec3 angles) { node->SetLocalRotation(Euler(angles)); });
}

Clip& Clip::Scale(Node& node, Curve<Vec3> curve) {
    return Animate(std::move(curve), [node = Handle(node)](Vec3 scale) { node->SetLocalScale(scale); });
}

Clip& Clip::At(float time, std::function<void()> event) {
    // An event past the end lengthens the clip, so that playback reaches it: one at 3 makes a clip
    // of 2 seconds last 3.
    _length = std::max(_length, time);
    // The upper bound lies behind events of the same time, which keeps their order.
    _events.insert(std::ranges::upper_bound(_events, time, {}, &TimedEvent::Time), {time, std::move(event)});
    return *this;
}

Clip& Clip::Show(float time, Node& node) {
    return At(time, [node = Handle(node)] { node->SetActive(true); });
}

Clip& Clip::Hide(float time, Node& node) {
    return At(time, [node = Handle(node)] { node->SetActive(false); });
}

void Clip::Sample(float time) const {
    for (const auto& track : _tracks) track(time);
}
