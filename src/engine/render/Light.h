#pragma once

#include "engine/core/Math.h"
#include "engine/render/Layers.h"
#include "engine/scene/Component.h"

/// A sun that shines along its node's +Z. A camera uses the one enabled last that shares a layer with it.
class Light final : public Component {
public:
    ::Color Color = kWhite;
    float Intensity = 1;
    std::uint32_t LayerMask = Layers::Mask(Layers::kDefault);

private:
    void OnEnable() override;
    void OnDisable() override;
};
