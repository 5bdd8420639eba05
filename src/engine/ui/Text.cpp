/*
 * Breaks text into lines, measures them and turns them into quads. Measuring and drawing both go
 * through ForEachLine with the same wrap width, so the lines drawn are the lines measured.
 * PopulateMesh first settles the size with DrawnSize, then places the block with Aligned, and
 * AddGlyphs walks the lines again for each layer. No layout is kept between calls.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/text/Utf8.h"

namespace {

constexpr float kEndless = std::numeric_limits<float>::infinity();
/// In canvas units: rounding must not wrap a text that was sized to its own width.
constexpr float kSlack = 0.01f;
constexpr int kShrinkStep = 3;

/// Widths are in line heights.
struct Line {
    std::string_view Characters;
    float Width = 0;
    bool BreaksWord = false;
};

/// Takes the first line off `rest`, and leaves nothing there after the last.
Line TakeLine(std::optional<std::string_view>& rest, Font& font, float maxWidth) {
    const std::string_view text = *rest;
    // The best break so far, with `afterGap` as the start of the line that would follow it. With a
    // width of 3 and characters 1 wide, "ab cd" overflows at "c", gives "ab" and leaves "cd".
    std::optional<Line> toLastGap;
    size_t afterGap = 0;
    float width = 0;
    for (size_t next = 0; next < text.size();) {
        const size_t start = next;
        const char32_t character = Utf8::Next(text, next);
        const Line soFar{text.substr(0, start), width};
        if (character == '\n') {
            // What is left may be empty but is still a line: "a" and a newline make two lines.
            rest = text.substr(next);
            return soFar;
        }
        width += font.Find(character).Advance;
        if (character == ' ') {
            // Only the first space of a run ends the line, so a wrapped line's width leaves out
            // the spaces at the break.
            if (!toLastGap || afterGap != start) toLastGap = soFar;
            afterGap = next;
        } else if (width > maxWidth && start > 0) {
            rest = text.substr(toLastGap ? afterGap : start);
            // Without a gap the word is cut before the character that overflowed, and the line is
            // marked.
            return toLastGap.value_or(Line{soFar.Characters, soFar.Width, true});
        } else if (character == '-') {
            // Unlike a space, a hyphen stays on the line that it ends, so it is a gap only if it
            // fits itself.
            toLastGap = Line{text.substr(0, next), width};
            afterGap = next;
        }
    }
    rest.reset();
    return {text, width};
}

template <class Visitor>
void ForEachLine(std::string_view text, Font& font, float maxWidth, Visitor&& visit) {
    // An empty text still visits one empty line, and so measures one line high.
    for (std::optional rest = text; rest;) visit(TakeLine(rest, font, maxWidth));
}

template <class Visitor>
void ForEachGlyph(std::string_view text, Font& font, Visitor&& visit) {
    for (size_t next = 0; next < text.size();) visit(font.Find(Utf8::Next(text, next)));
}

/// How much of the spare room goes to the left of the text, and how much below it.
Vec2 Bias(TextAnchor anchor) {
    // Relies on the order of TextAnchor, three to a row from the top: UpperRight is 2, so row 0
    // and column 2, giving (1, 1); LowerLeft is 6 and gives (0, 0).
    const auto [row, column] = std::div(static_cast<int>(anchor), 3);
    return Vec2(column, 2 - row) * 0.5f;
}

}  // namespace

bool Text::Extent::FitsIn(Vec2 box) const {
    return !BreaksWord && Size.x <= box.x + kSlack && Size.y <= box.y + kSlack;
}

float Text::PreferredWidth() const { return Measure(FontSize, kEndless).Size.x; }

float Text::PreferredHeight() const { return Measure(FontSize, Transform().Size().x).Size.y; }

float Text::WidthOf(std::string_view line) const {
    float width = 0;
    if (Font) ForEachGlyph(line, *Font, [&](const ::Font::Glyph& glyph) { width += glyph.Advance; });
    return width * static_cast<float>(FontSize);
}

Rect Text::Bounds() const {
    const Rect area = Transform().LocalRect();
    return Aligned(Measure(DrawnSize(area.Size()), area.Width()).Size, area);
}

bool Text::Fits() const {
    if (!Font) return false;
    bool hasAll = true;
    ForEachGlyph(Value, *Font, [&](const ::Font::Glyph& glyph) { hasAll &= glyph.IsOwn; });
    const Vec2 box = Transform().Size();
    return hasAll && Measure(DrawnSize(box), box.x).FitsIn(box);
}

float Text::WrapWidth(int size, float width) const {
    // From canvas units to line heights, in which TakeLine counts: a width of 300 at size 60 is
    // about 5.
    return Wrap ? (width + kSlack) / static_cast<float>(size) : kEndless;
}

Text::Extent Text::Measure(int size, float width) const {
    Extent extent;
    // This also keeps a size of 0 from becoming a divisor in WrapWidth.
    if (!Font || size <= 0) return extent;
    ForEachLine(Value, *Font, WrapWidth(size, width), [&](const Line& line) {
        extent.Size = {std::max(extent.Size.x, line.Width), extent.Size.y + 1};
        extent.BreaksWord |= line.BreaksWord;
    });
    extent.Size *= static_cast<float>(size);
    return extent;
}

int Text::DrawnSize(Vec2 box) const {
    int size = FontSize;
    // Each step measures afresh, because smaller letters also wrap elsewhere. From 20 down to 15
    // it tries 20 and 17, then settles on 15 whether that fits or not.
    while (MinFontSize > 0 && size > MinFontSize && !Measure(size, box.x).FitsIn(box)) {
        size = std::max(size - kShrinkStep, MinFontSize);
    }
    return size;
}

Rect Text::Aligned(Vec2 size, const Rect& area) const {
    // The spare room is negative when the text is too large, so centred text overflows equally on
    // both sides.
    return Rect::At(area.Min + (area.Size() - size) * Bias(Alignment), size);
}

void Text::PopulateMesh(UiMesh& mesh, const Rect& area) const {
    if (!Font || Value.empty() || FontSize <= 0) return;
    const int size = DrawnSize(area.Size());
    const Rect block = Aligned(Measure(size, area.Width()).Size, area);
    // Outlines overlap each other, which shows once they are translucent; so they fade well ahead of the letters.
    const auto faded = [&](const ::Color& colour) { return colour * ::Color(1, 1, 1, std::pow(Color.a, 4.f)); };
    const bool outlined = OutlineColor.a > 0;

    // Shadow, outline and fill are added from back to front. The shadow takes the outline's shape
    // when there is one, so that it matches the silhouette above it.
    if (ShadowColor.a > 0) {
        const Vec2 drop(0, static_cast<float>(size) * ::Font::kStroke);
        AddGlyphs(mesh, {block.Min - drop, block.Max - drop}, size, area.Width(),
                  outlined ? &::Font::Glyph::Outline : &::Font::Glyph::Fill, faded(ShadowColor));
    }
    if (outlined) AddGlyphs(mesh, block, size, area.Width(), &::Font::Glyph::Outline, faded(OutlineColor));
    AddGlyphs(mesh, block, size, area.Width(), &::Font::Glyph::Fill, Color);
}

void Text::AddGlyphs(UiMesh& mesh, const Rect& block, int size, float width, GlyphPicture picture,
                     const ::Color& colour) const {
    const auto lineHeight = static_cast<float>(size);
    const float stroke = lineHeight * ::Font::kStroke;
    const Color32 ink = ToColor32(colour);
    // Only the height matters here, the top of the first line; each line sets its own left edge.
    Vec2 pen = block.Max;
    ForEachLine(Value, *Font, WrapWidth(size, width), [&](const Line& line) {
        // All lines share one grid of font pixels, so that they are equally sharp.
        const float indent = (block.Width() - line.Width * lineHeight) * Bias(Alignment).x;
        // The slack keeps a rounding error from costing a whole stroke: 7.995 strokes count as 8,
        // not 7.
        pen.x = block.Min.x + std::floor(indent / stroke + kSlack) * stroke;
        ForEachGlyph(line.Characters, *Font, [&](const ::Font::Glyph& glyph) {
            const auto& [place, texels] = glyph.*picture;
            // A glyph without a picture adds no quad but still moves the pen.
            if (!place.IsEmpty())
                mesh.AddQuad({pen + place.Min * lineHeight, pen + place.Max * lineHeight}, texels, ink);
            pen.x += glyph.Advance * lineHeight;
        });
        pen.y -= lineHeight;
    });
}
