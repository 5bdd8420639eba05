#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>

#include "engine/render/Rect.h"
#include "engine/render/Texture.h"

class Font;
using FontPtr = std::shared_ptr<Font>;

/// A typeface whose glyphs are gathered in a texture as they are needed. What it lacks comes from the substitute.
class Font {
public:
    struct Picture {
        /// In line heights from the pen, which runs along the line's top.
        Rect Place;
        Rect Texels;
    };
    struct Glyph {
        Picture Fill;
        /// The fill, one stroke fatter all round.
        Picture Outline;
        float Advance = 0;
        /// Not borrowed from the substitute.
        bool IsOwn = true;
    };

    /// The width of an outline and the drop of a shadow, in line heights: one pixel of the game's font.
    static constexpr float kStroke = 1.f / 12;
    static constexpr std::string_view kExtensions[] = {".bdf", ".ttf"};

    /// Both are null when their file is missing or damaged.
    static FontPtr Pixel();
    static FontPtr Substitute();
    /// Throws when the bytes are damaged.
    static FontPtr Decode(Bytes bytes);

    explicit Font(Bytes file);
    ~Font();

    const Glyph& Find(char32_t character);
    Texture& Atlas() { return _atlas; }

private:
    class Face;

    Glyph Rasterize(char32_t character);
    Picture Store(const Bitmap& ink, Vec2 topLeft, float lineHeight);

    std::unique_ptr<Face> _face;
    std::unordered_map<char32_t, Glyph> _glyphs;
    Texture _atlas;
    glm::ivec2 _shelfCursor{0};
    int _shelfHeight = 0;
};
