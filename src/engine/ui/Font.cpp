/*
 * Draws a character when it is first asked for, then keeps its measures in a map and its ink in
 * one growing atlas texture. `Find` answers from the map or calls `Rasterize`, which picks this
 * face or the substitute's and has `Store` pack the fill and its fattened outline. Packing runs
 * left to right along shelves, whose cursor and height only `Store` moves. Measures are divided by
 * the line height of the face that drew, so a borrowed glyph matches its neighbours in size.
 */
#include "engine/ui/Font.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "engine/core/Resources.h"

namespace {

constexpr int kAtlasWidth = 512;
constexpr int kFirstAtlasHeight = 64;
constexpr int kScalablePixelSize = 40;
// Limits the line height as well as the ink, so the largest outline takes 128 + 2 * 10 + 2 * 1 =
// 150 pixels and fits on a shelf.
constexpr int kLargestGlyph = 128;
/// The filter reads half a pixel beyond the ink.
constexpr int kMargin = 1;
// White even where it is clear, so that filtering at a glyph's edge blends in no dark fringe.
constexpr Color32 kNoInk{255, 255, 255, 0};

/// Each pixel takes the strongest ink within `reach` of it.
Bitmap Fattened(const Bitmap& ink, int reach) {
    Bitmap fat(ink.Width() + 2 * reach, ink.Height() + 2 * reach, kNoInk);
    for (int y = 0; y < ink.Height(); ++y) {
        for (int x = 0; x < ink.Width(); ++x) {
            for (int dy = 0; dy <= 2 * reach; ++dy) {
                for (int dx = 0; dx <= 2 * reach; ++dx) {
                    // The result is shifted by `reach`, so offsets from 0 to 2 * reach centre on
                    // the source pixel: with a reach of 1, a lone pixel becomes a block of 3 by 3.
                    std::uint8_t& alpha = fat.At(x + dx, y + dy).A;
                    alpha = std::max(alpha, ink.At(x, y).A);
                }
            }
        }
    }
    return fat;
}

void Copy(const Bitmap& from, Bitmap& to, glm::ivec2 corner) {
    for (int y = 0; y < from.Height(); ++y) {
        for (int x = 0; x < from.Width(); ++x) to.At(corner.x + x, corner.y + y) = from.At(x, y);
    }
}

}  // namespace

/// The one place that speaks FreeType.
class Font::Face {
public:
    /// In pixels.
    struct Drawing {
        Bitmap Ink;
        Vec2 TopLeft{};
        float Advance = 0;
    };

    explicit Face(Bytes file) : _file(std::move(file)) {
        FT_Library library = nullptr;
        if (FT_Init_FreeType(&library)) throw std::runtime_error("FreeType cannot start");
        // Owned before anything below can throw, so a damaged file still frees the library.
        _library.reset(library);
        const auto* data = reinterpret_cast<const FT_Byte*>(_file.data());
        // The order matters: `LineHeight` reads metrics that exist only once a size is chosen. Its
        // lower bound also keeps later divisions by it away from zero.
        if (FT_New_Memory_Face(library, data, std::ssize(_file), 0, &_face) ||
            (FT_IS_SCALABLE(_face) ? FT_Set_Pixel_Sizes(_face, 0, kScalablePixelSize) : FT_Select_Size(_face, 0)) ||
            LineHeight() < 1 || LineHeight() > kLargestGlyph) {
            throw std::runtime_error("not a usable font");
        }
    }

    bool IsScalable() const { return FT_IS_SCALABLE(_face); }
    bool Has(char32_t character) const { return FT_Get_Char_Index(_face, character) != 0; }
    float LineHeight() const { return Pixels(_face->size->metrics.ascender - _face->size->metrics.descender); }

    Drawing Draw(char32_t character) const {
        if (FT_Load_Char(_face, character, FT_LOAD_RENDER)) return {};
        const FT_GlyphSlotRec& glyph = *_face->glyph;
        // FreeType measures up from the baseline, the result down from the line's top: with an
        // ascent of 10, a `bitmap_top` of 7 gives -3.
        Drawing drawing{.TopLeft = {glyph.bitmap_left, static_cast<float>(glyph.bitmap_top) - Ascent()},
                        .Advance = Pixels(glyph.advance.x)};
        const FT_Bitmap& source = glyph.bitmap;
        const bool isMono = source.pixel_mode == FT_PIXEL_MODE_MONO;
        if (!isMono && source.pixel_mode != FT_PIXEL_MODE_GRAY) return drawing;
        // A space has no ink but still has to move the pen, so the advance is returned without a
        // bitmap.
        if (std::min(source.width, source.rows) == 0 || std::max(source.width, source.rows) > kLargestGlyph)
            return drawing;

        drawing.Ink = Bitmap(static_cast<int>(source.width), static_cast<int>(source.rows), kNoInk);
        for (int y = 0; y < drawing.Ink.Height(); ++y) {
            const unsigned char* row = source.buffer + static_cast<ptrdiff_t>(y) * source.pitch;
            for (int x = 0; x < drawing.Ink.Width(); ++x) {
                // Mono rows hold eight pixels to a byte, the leftmost in the highest bit: x = 10
                // reads byte 1 shifted right by 5.
                drawing.Ink.At(x, y).A = isMono ? (row[x / 8] >> (7 - x % 8) & 1) * 255 : row[x];
            }
        }
        return drawing;
    }

private:
    // FreeType counts in 64ths of a pixel, so 640 is 10 pixels.
    static float Pixels(FT_Pos fixedPoint) { return static_cast<float>(fixedPoint) / 64; }
    float Ascent() const { return Pixels(_face->size->metrics.ascender); }

    // FreeType reads from these bytes without copying them. They are declared before the library
    // so that they are destroyed after it.
    Bytes _file;
    /// Frees the face with itself.
    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> _library{nullptr, FT_Done_FreeType};
    FT_Face _face = nullptr;
};

FontPtr Font::Pixel() { return Resources::Load<Font>("Fonts/Pixel"); }

FontPtr Font::Substitute() { return Resources::Load<Font>("Fonts/Substitute"); }

FontPtr Font::Decode(Bytes bytes) { return std::make_shared<Font>(std::move(bytes)); }

// `_face` is declared before `_atlas`, so it can already be asked for the filter here.
Font::Font(Bytes file)
    : _face(std::make_unique<Face>(std::move(file))),
      _atlas(Bitmap(kAtlasWidth, kFirstAtlasHeight, kNoInk), "Font",
             _face->IsScalable() ? FilterMode::Bilinear : FilterMode::Point) {}

// Defined here because `unique_ptr` needs the complete `Face` to delete it.
Font::~Font() = default;

const Font::Glyph& Font::Find(char32_t character) {
    constexpr char32_t kNoBreakSpace = 0xA0;
    if (character == kNoBreakSpace || character == '\t') character = ' ';
    const auto found = _glyphs.find(character);
    // The entry is made only after `Rasterize` returns, so an exception leaves no blank glyph
    // behind. References into the map survive later insertions.
    return found != _glyphs.end() ? found->second : _glyphs[character] = Rasterize(character);
}

Font::Glyph Font::Rasterize(char32_t character) {
    if (character < ' ') return {};
    const bool isOwn = _face->Has(character);
    // Held until the end, so that the borrowed face outlives the drawing. Without a substitute,
    // this face draws its own sign for a missing glyph.
    const FontPtr substitute = isOwn ? nullptr : Substitute();
    const Face& face = substitute ? *substitute->_face : *_face;

    const Face::Drawing drawing = face.Draw(character);
    const float lineHeight = face.LineHeight();
    Glyph glyph{.Advance = drawing.Advance / lineHeight, .IsOwn = isOwn};
    if (drawing.Ink.Pixels().empty()) return glyph;

    // Rounded down but never to nothing: a line height of 40 gives 3 pixels, and one of 8 gives 1.
    const int stroke = std::max(1, static_cast<int>(lineHeight * kStroke));
    glyph.Fill = Store(drawing.Ink, drawing.TopLeft, lineHeight);
    glyph.Outline = Store(Fattened(drawing.Ink, stroke), drawing.TopLeft + Vec2(-stroke, stroke), lineHeight);
    return glyph;
}

Font::Picture Font::Store(const Bitmap& ink, Vec2 topLeft, float lineHeight) {
    const glm::ivec2 size = glm::ivec2(ink.Width(), ink.Height()) + 2 * kMargin;
    // The old shelf's height is added to the cursor and reset in one step, so the next shelf
    // starts below its tallest glyph.
    if (_shelfCursor.x + size.x > kAtlasWidth) _shelfCursor = {0, _shelfCursor.y + std::exchange(_shelfHeight, 0)};
    // With the atlas full, the glyph has no picture but keeps its advance.
    if (_shelfCursor.y + size.y > Bitmap::kMaxSide) return {};

    // Vertices count in pixels, so the glyphs that are already stored stay valid when the texture grows.
    while (_shelfCursor.y + size.y > _atlas.Height()) {
        Bitmap taller(kAtlasWidth, _atlas.Height() * 2, kNoInk);
        Copy(_atlas.Pixels(), taller, {0, 0});
        _atlas.EditPixels() = std::move(taller);
    }
    Copy(ink, _atlas.EditPixels(), _shelfCursor + kMargin);

    // The quad includes the margin: ink of 10 by 8 at (2, -3) has a size of 12 by 10 and its
    // bottom left at (1, -12).
    const Vec2 bottomLeft = topLeft + Vec2(-kMargin, kMargin - size.y);
    const Picture picture{Rect::At(bottomLeft / lineHeight, Vec2(size) / lineHeight), Rect::At(_shelfCursor, size)};
    _shelfCursor.x += size.x + 1;
    _shelfHeight = std::max(_shelfHeight, size.y + 1);
    return picture;
}
