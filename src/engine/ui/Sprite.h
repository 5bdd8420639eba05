#pragma once

#include <memory>
#include <string_view>

#include "engine/render/Rect.h"
#include "engine/render/Texture.h"

struct Sprite;
using SpritePtr = std::shared_ptr<const Sprite>;

/// A part of a texture.
struct Sprite {
    /// A sprite of the packaged atlas. An unknown name is logged and gives null.
    static SpritePtr Named(std::string_view name);
    /// All of `texture`; null for none.
    static SpritePtr Whole(TexturePtr texture);

    Vec2 Size() const { return Area.Size(); }

    TexturePtr Texture;
    /// In pixels from the texture's top left.
    Rect Area;
    /// The pixels at the left, bottom, right and top that never stretch.
    Vec4 Border{0};
    Vec2 Pivot{0.5f};
};
