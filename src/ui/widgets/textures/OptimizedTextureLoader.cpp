/*
 * Swaps the textures under the sprites of a whole subtree when its component is created. Each
 * sprite's texture name is looked up in a cache shared by all loaders, and images without a
 * sprite, or without a resource of that name, stay as they are.
 */
#include "ui/widgets/textures/OptimizedTextureLoader.h"

#include <map>

#include "engine/ui/Image.h"
#include "ui/widgets/textures/ImageResource.h"

namespace {

constexpr int kExpectedSide = 1024;
constexpr int kExpectedBackgroundHeight = 2048;

struct TextureCache {
    std::map<std::string, TexturePtr> _imgs;
};

}  // namespace

TexturePtr OptimizedTextureLoader::GetCachedTexture(const std::string& name, int /*width*/, int /*height*/) {
    const auto [entry, isNew] = Services::Get<TextureCache>()._imgs.try_emplace(name);
    if (isNew) entry->second = DecodeImageResource(name);
    return entry->second;
}

void OptimizedTextureLoader::OnCreate() {
    for (Image* image : Owner().GetAllInChildren<Image>()) {
        if (!image->Sprite || !image->Sprite->Texture) continue;
        const Sprite& old = *image->Sprite;
        const std::string& name = old.Texture->Name;
        const TexturePtr texture =
            GetCachedTexture(name, kExpectedSide, name.starts_with("bg_") ? kExpectedBackgroundHeight : kExpectedSide);
        if (!texture) continue;
        // The area is in texels: if the new texture is twice as wide, an area from 10 to 20
        // becomes 20 to 40.
        const Vec2 scale = texture->Size() / old.Texture->Size();
        // The new sprite is complete before the assignment can free the one that `old` refers to.
        image->Sprite = std::make_shared<Sprite>(
            Sprite{.Texture = texture, .Area = {old.Area.Min * scale, old.Area.Max * scale}, .Pivot = old.Pivot});
    }
}
