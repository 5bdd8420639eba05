#pragma once

#include "engine/core/Time.h"
#include "engine/scene/Node.h"

/// Turns its node in the plane of the screen.
class ImageSpiner final : public Component {
public:
    /// Degrees a second; clockwise when negative.
    float speed = -200;

private:
    void OnUpdate() override {
        Owner().SetLocalRotation(glm::normalize(Owner().LocalRotation() * Euler({0, 0, speed * Time::Delta()})));
    }
};
