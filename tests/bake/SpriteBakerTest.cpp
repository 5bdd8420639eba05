/*
 * Bakes images, an atlas and a font from text sources and compares them pixel by pixel or row by
 * row. Pictures are first turned into rows of letters, so that a failure prints as a readable
 * drawing.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "bake/BakeTest.h"
#include "bake/font/FontBaker.h"
#include "bake/image/SpriteBaker.h"

namespace {

using SpriteBakerTest = BakeTest;

/// A red pixel is 'r', a blue one 'b' and any other '.'.
std::vector<std::string> Letters(const bake::Image& image, glm::ivec2 corner, glm::ivec2 size) {
    std::vector<std::string> rows(size.y);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const bake::Color color = image.At(corner + glm::ivec2(x, y));
            rows[y] += color.R ? 'r' : color.B ? 'b' : '.';
        }
    }
    return rows;
}

TEST_F(SpriteBakerTest, ADefinitionDrawsItsCallersPictureMirroredAndOutlined) {
    const bake::Image image = bake::BakeImage(Source(R"(
color r ff0000  b 0000ff
define badge x
    sprite badge 8 4
        mirror: grid $x+1 1 ...
        outline b
badge 0
|rr
|r.
)"));
    // The picture lands in columns 1 and 2, and its mirror image in columns 6 and 5 of the 8. The
    // outline takes the four direct neighbours, so the corner at 0, 0 stays empty.
    EXPECT_THAT(Letters(image, {0, 0}, image.Size()),
                testing::ElementsAre(".bb..bb.", "brrbbrrb", "brb..brb", ".b....b."));
}

TEST_F(SpriteBakerTest, TheIndexFindsEachSpriteInsideItsExtrudedEdge) {
    const bake::Atlas atlas = bake::BakeAtlas(Source(R"(
color r ff0000  b 0000ff
sprite small 2 1
    rect r 0 0
    rect b 1 0
sprite large 9 9
    border 1 2 3 4
    rect b 0..9 0..9
)"));
    const auto index = nlohmann::json::parse(atlas.Index);
    const glm::ivec2 corner(index["small"]["x"].get<int>(), index["small"]["y"].get<int>());
    // Starting one pixel up and left takes in the edge around the 2 by 1 sprite, where its outer
    // pixels are repeated.
    EXPECT_THAT(Letters(atlas.Pixels, corner - 1, {4, 3}), testing::Each("rrbb"));
    EXPECT_EQ(index["large"]["border"], nlohmann::json({1, 2, 3, 4}));
}

TEST_F(SpriteBakerTest, AnAccentStandsARowAboveItsLetterWhichKeepsItsDescender) {
    const std::string font = bake::BakeFont(Source(R"(
font Test 5 1
glyphs 3 i y
|# ...
|. #.#
|# ###
|. ..#
accent ý y
|#
)"));
    // 253 is the code point of ý. Row 40 is the accent over the middle column, 00 the gap, and A0,
    // E0 and 20 are the letter. The offset of -1 keeps its last row below the baseline.
    EXPECT_THAT(
        font, testing::HasSubstr("ENCODING 253\nSWIDTH 666 0\nDWIDTH 4 0\nBBX 3 5 0 -1\nBITMAP\n40\n00\nA0\nE0\n20\n"));
}

}  // namespace
