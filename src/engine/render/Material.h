#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

enum class BlendMode { Opaque, Alpha, Additive };

/// How a surface looks. Surfaces that differ only in colour, boost, light or mist still share a draw call.
struct Material {
    static constexpr int kOpaqueQueue = 2000;
    static constexpr int kBlendedQueue = 3000;

    /// The queue that the blend mode asks for. Lower queues are drawn first.
    int DefaultQueue() const { return Blend == BlendMode::Opaque ? kOpaqueQueue : kBlendedQueue; }
    int Queue() const { return RenderQueue.value_or(DefaultQueue()); }

    std::string Name;
    ::Color Color{1, 1, 1, 1};
    /// On an opaque surface its alpha is a glow mask: 1 takes the light, 0 shows the colour at full strength.
    TexturePtr MainTexture;
    /// Multiplies the light that the surface receives.
    float Boost = 1;
    bool Lit = true;
    bool Misted = true;
    /// Added to the share of mist that its depth gives it, so that a backdrop recedes.
    float Haze = 0;
    /// Drawn this far behind where it stands, in its own units. Seen without perspective, it keeps its place.
    float Setback = 0;
    BlendMode Blend = BlendMode::Opaque;
    std::optional<int> RenderQueue;
    /// Drains the colour from a UI graphic.
    bool Greyscale = false;
};

using MaterialPtr = std::shared_ptr<Material>;
