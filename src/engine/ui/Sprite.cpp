/*
 * Cuts the packaged atlas into named sprites that share one texture. The Atlas constructor loads
 * the picture and its JSON index and fills the map, which Sprite::Named then searches.
 * Sprite::Whole bypasses the atlas and wraps a given texture.
 */
#include "engine/ui/Sprite.h"

#include <map>

#include <fmt/core.h>

#include "engine/core/Logger.h"
#include "engine/core/Resources.h"
#include "engine/core/Services.h"
#include "engine/json/Json.h"

namespace {

constexpr std::string_view kAtlas = "Sprites/ui";

struct AtlasEntry {
    int X = 0, Y = 0, Width = 0, Height = 0;
    std::vector<int> Border;

    static void Fields(auto& self, auto& field) {
        field("x", self.X);
        field("y", self.Y);
        field("w", self.Width);
        field("h", self.Height);
        field("border", self.Border);
    }
};

struct Atlas {
    Atlas() {
        const TexturePtr texture = Texture::Load(kAtlas);
        const auto index = Resources::ReadText(kAtlas);
        // The map then stays empty, and names asked for give null.
        if (!texture || !index) return;
        texture->EditPixels().BleedEdges();
        // Bled once, the pixels need only live on the device.
        texture->KeepsPixels = false;
        try {
            // The whole index is parsed before the first sprite is made, so malformed JSON adds
            // none at all.
            for (auto& [name, entry] : FromJson<std::map<std::string, AtlasEntry>>(*index)) {
                auto& border = entry.Border;
                // A shorter list is filled up with zeros, and a longer one is cut, so the four
                // reads below stay in range.
                border.resize(4);
                Sprites[name] =
                    std::make_shared<Sprite>(Sprite{texture, Rect::At({entry.X, entry.Y}, {entry.Width, entry.Height}),
                                                    Vec4(border[0], border[1], border[2], border[3])});
            }
        } catch (const JsonError& error) {
            Logger::Error(fmt::format("Cannot load {}.json: {}", kAtlas, error.what()));
        }
    }

    std::map<std::string, SpritePtr, std::less<>> Sprites;
};

}  // namespace

SpritePtr Sprite::Named(std::string_view name) {
    auto& sprites = Services::Get<Atlas>().Sprites;
    if (const auto found = sprites.find(name); found != sprites.end()) return found->second;
    Logger::Error(fmt::format("{} has no sprite \"{}\"", kAtlas, name));
    // Remembering the null makes the next search succeed, so a missing name is logged only once.
    return sprites[std::string(name)] = nullptr;
}

SpritePtr Sprite::Whole(TexturePtr texture) {
    if (!texture) return nullptr;
    // Read before the move below empties the pointer.
    const Vec2 size = texture->Size();
    return std::make_shared<Sprite>(Sprite{std::move(texture), {{}, size}});
}
