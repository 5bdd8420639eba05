#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

/// Moves the sprites of all images below its node onto textures that are decoded from resources of the same names.
class OptimizedTextureLoader final : public Component {
public:
    /// Decodes each name once, and remembers a missing one as null. The picture's own size wins over the one expected.
    static TexturePtr GetCachedTexture(const std::string& name, int width, int height);

private:
    void OnCreate() override;
};
