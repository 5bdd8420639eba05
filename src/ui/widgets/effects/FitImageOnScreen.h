#pragma once

#include "engine/render/Screen.h"
#include "engine/scene/Node.h"

/// Scales its node by how much wider the screen is than 9:16.
class FitImageOnScreen final : public Component {
private:
    static constexpr float kReferenceAspect = 9.f / 16;

    void OnCreate() override {
        Owner().SetLocalScale(Owner().LocalScale() * (Screen::Instance().Aspect() / kReferenceAspect));
    }
};
