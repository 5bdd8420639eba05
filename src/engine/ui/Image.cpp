/*
 * Turns the sprite now shown into quads: one plain quad, a grid of tiles, or up to nine slices,
 * with tiling taking precedence over a border. Rectangles count upwards and texels downwards, so
 * the slicing and tiling code flips the vertical axis.
 */
#include "engine/ui/Image.h"

void Image::SetNativeSize() {
    if (Sprite) Transform().SetSize(Sprite->Size() * PixelSize);
}

Texture* Image::MainTexture() const { return Shown() ? Shown()->Texture.get() : nullptr; }

// A material or a modifier could change the colour or move the vertices, so either one rules out
// the promise.
bool Image::FillsItsArea() const { return !Shown() && !Material && Color.a >= 1 && !HasModifiers(); }

void Image::PopulateMesh(UiMesh& mesh, const Rect& area) const {
    if (area.IsEmpty()) return;
    const ::Sprite* sprite = Shown();
    if (!sprite) {
        mesh.AddQuad(area, {}, ToColor32(Color));
    } else if (Tiled) {
        AddTiles(mesh, area, *sprite);
    } else if (sprite->Border != Vec4(0)) {
        AddSlices(mesh, area, *sprite);
    } else {
        mesh.AddQuad(area, sprite->Area, ToColor32(Color));
    }
}

void Image::AddSlices(UiMesh& mesh, const Rect& area, const ::Sprite& sprite) const {
    const Vec2 low(sprite.Border.x, sprite.Border.y), high(sprite.Border.z, sprite.Border.w);
    // Borders give way when the rectangle is too small for both.
    const Vec2 unit = glm::min(Vec2(PixelSize), area.Size() / glm::max(low + high, 1.f));
    // With borders of 4 + 4 pixels at a `PixelSize` of 6, a width of 24 leaves 24 / 8 = 3 units
    // per pixel: each border takes 12 and the middle column is empty.
    const Vec2 places[] = {area.Min, area.Min + low * unit, area.Max - high * unit, area.Max};

    const Vec2 bottomLeft(sprite.Area.Min.x, sprite.Area.Max.y), topRight(sprite.Area.Max.x, sprite.Area.Min.y);
    // For texels from 0 at the top to 16 at the bottom, a lower border of 4 is cut at 12.
    const Vec2 upward(1, -1);
    const Vec2 texels[] = {bottomLeft, bottomLeft + low * upward, topRight - high * upward, topRight};

    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect slice{{places[column].x, places[row].y}, {places[column + 1].x, places[row + 1].y}};
            if (slice.IsEmpty()) continue;
            mesh.AddQuad(slice, {{texels[column].x, texels[row + 1].y}, {texels[column + 1].x, texels[row].y}},
                         ToColor32(Color));
        }
    }
}

void Image::AddTiles(UiMesh& mesh, const Rect& area, const ::Sprite& sprite) const {
    const Vec2 tileSize = sprite.Size() * PixelSize;
    if (tileSize.x <= 0 || tileSize.y <= 0) return;
    // Rounded up, so that a partial tile closes each row and column: a width of 100 with tiles of
    // 48 needs 3, the last cut to 4 units.
    const glm::ivec2 counts = glm::ceil(area.Size() / tileSize);
    for (int row = 0; row < counts.y; ++row) {
        for (int column = 0; column < counts.x; ++column) {
            const Rect tile = Rect::At(area.Min + tileSize * Vec2(column, row), tileSize).Intersection(area);
            const Vec2 shown = tile.Size() / PixelSize;
            // A cut tile keeps the sprite's lower left part at full scale instead of squeezing the
            // whole sprite in.
            mesh.AddQuad(tile, Rect::At({sprite.Area.Min.x, sprite.Area.Max.y - shown.y}, shown), ToColor32(Color));
        }
    }
}
