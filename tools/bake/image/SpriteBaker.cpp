/*
 * Draws sprites from statements, in source order, and hands them on as one packed atlas or as a
 * single image. The palette and the list of finished sprites grow along the way, and each sprite
 * is drawn with both as they stand at its place in the source. Within a sprite, border, enlarge
 * and paste are handled here, and other steps go to a Painter that works on the same pixels.
 */
#include "bake/image/SpriteBaker.h"

#include <array>

#include <nlohmann/json.hpp>

#include "bake/image/Painter.h"
#include "bake/image/Sheet.h"

namespace bake {
namespace {

/// Left, bottom, right and top.
using Border = std::array<int, 4>;

struct Sprite {
    std::string Name;
    Image Pixels;
    Border Slices{};
};

Border ParseBorder(const Statement& step, glm::ivec2 size) {
    const Border border = {step.Integer(0), step.Integer(1), step.Integer(2), step.Integer(3)};
    // At least one pixel must remain between the borders each way: on a width of 16, 8 and 7 pass,
    // while 8 and 8 fail.
    if (border[0] + border[2] >= size.x || border[1] + border[3] >= size.y) {
        step.Fail("the border leaves nothing to stretch");
    }
    return border;
}

// paste NAME X Y
void Paste(const Statement& step, const std::vector<Sprite>& earlier, Image& target) {
    const auto source = std::ranges::find(earlier, step.Word(0), &Sprite::Name);
    if (source == earlier.end()) step.Fail("there is no sprite '" + step.Word(0) + "' yet");
    target.Overlay(source->Pixels, {step.Integer(1), step.Integer(2)});
}

Image Enlarged(const Image& source, int factor) {
    Image large(source.Size() * factor);
    // Integer division turns each source pixel into a square: with a factor of 3, columns 0 to 2
    // read column 0 and column 3 reads column 1.
    large.ForEachPixel([&](glm::ivec2 at, Color& pixel) { pixel = source.At(at / factor); });
    return large;
}

Sprite DrawSprite(const Statement& statement, const Names<Color>& palette, const std::vector<Sprite>& earlier) {
    Sprite sprite{statement.Word(0), Image({statement.Amount(1), statement.Amount(2)})};
    Painter painter(sprite.Pixels, palette);
    for (const Statement& step : statement.Children) {
        if (step.Verb == "border") {
            sprite.Slices = ParseBorder(step, sprite.Pixels.Size());
        } else if (step.Verb == "enlarge") {
            // The painter keeps a pointer to sprite.Pixels, so the larger image must go into that
            // same object; later steps then work in the enlarged coordinates.
            sprite.Pixels = Enlarged(sprite.Pixels, step.Amount(0));
        } else if (step.Verb == "paste") {
            Paste(step, earlier, sprite.Pixels);
        } else {
            painter.Run(step);
        }
    }
    return sprite;
}

std::vector<Sprite> DrawSprites(const Statements& source) {
    Names<Color> palette = BasePalette();
    std::vector<Sprite> sprites;
    for (const Statement& statement : source) {
        if (DefineColors(statement, palette)) continue;
        if (statement.Verb != "sprite") statement.FailUnknown();
        // Names must be unique, since paste finds a sprite by name and the index uses the name as
        // its key.
        if (std::ranges::count(sprites, statement.Word(0), &Sprite::Name) > 0) {
            statement.Fail("there is already a sprite '" + statement.Word(0) + "'");
        }
        sprites.push_back(DrawSprite(statement, palette, sprites));
    }
    return sprites;
}

}  // namespace

Atlas BakeAtlas(const Statements& source) {
    const std::vector<Sprite> sprites = DrawSprites(source);
    std::vector<Image> images;
    std::ranges::transform(sprites, std::back_inserter(images), &Sprite::Pixels);
    Sheet sheet = PackSheet(images);

    nlohmann::ordered_json index;
    for (size_t number = 0; number < sprites.size(); ++number) {
        const Sprite& sprite = sprites[number];
        const glm::ivec2 corner = sheet.Corners[number];
        const glm::ivec2 size = sprite.Pixels.Size();
        index[sprite.Name] = {
            {"x", corner.x}, {"y", corner.y}, {"w", size.x}, {"h", size.y}, {"border", sprite.Slices}};
    }
    return {std::move(sheet.Pixels), index.dump(1) + "\n"};
}

Image BakeImage(const Statements& source) {
    const std::vector<Sprite> sprites = DrawSprites(source);
    if (sprites.size() != 1) throw std::runtime_error("an image holds exactly one sprite");
    return sprites[0].Pixels;
}

}  // namespace bake
