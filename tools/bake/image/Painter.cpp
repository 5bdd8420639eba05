/*
 * Runs drawing statements on an image. Each statement is offered to the colours, shapes, blocks
 * and effects in turn, and a handler returns false when the verb is not its own. A block runs its
 * children on a copy of the painter with another transform, target or colour limit, so the change
 * ends with the block. Shapes and grids are painted through Fill, which applies the transform and
 * the limit; effects work on the whole image and heed neither.
 */
#include "bake/image/Painter.h"

#include <glm/glm.hpp>
#include <glm/gtx/matrix_transform_2d.hpp>

#include "bake/image/Effects.h"

namespace bake {
namespace {

using Shape = std::function<bool(glm::vec2)>;

constexpr glm::mat3 kIdentity(1);

glm::vec2 Point(const Statement& step, size_t first) { return {step.Number(first), step.Number(first + 1)}; }

glm::ivec2 Offset(const Statement& step, size_t first) { return {step.Integer(first), step.Integer(first + 1)}; }

// The factors act from right to left: the pivot goes to the origin, the move is made there, and
// the pivot goes back.
glm::mat3 About(glm::vec2 pivot, const glm::mat3& move) {
    return glm::translate(kIdentity, pivot) * move * glm::translate(kIdentity, -pivot);
}

Shape RoundedRectangle(Span x, Span y, float radius) {
    const glm::vec2 middle(x.Middle(), y.Middle());
    // The core is what remains after taking the radius off each side, and a point belongs if it
    // lies within the radius of it. For 10 by 6 with radius 2 the core reaches 3 and 1 from the
    // middle. Radius 0 gives the plain rectangle.
    const glm::vec2 core = glm::vec2(x.Length(), y.Length()) / 2.0f - radius;
    return [=](glm::vec2 at) { return glm::length(glm::max(glm::abs(at - middle) - core, 0.0f)) <= radius; };
}

Shape Oval(Span x, Span y) {
    const glm::vec2 middle(x.Middle(), y.Middle());
    const glm::vec2 radii = glm::vec2(x.Length(), y.Length()) / 2.0f;
    // Dividing by the radii turns the oval into a circle of radius 1.
    return [=](glm::vec2 at) { return glm::length((at - middle) / radii) <= 1; };
}

Shape Polygon(const Statement& step) {
    std::vector<glm::vec2> corners;
    // Corners start after the colour. At least three are read, even when the arguments have run
    // out.
    for (size_t index = 1; index < step.Count() || corners.size() < 3; index += 2)
        corners.push_back(Point(step, index));
    return [corners](glm::vec2 at) {
        bool inside = false;
        glm::vec2 from = corners.back();
        for (const glm::vec2 to : corners) {
            // Counts the edges to the right of the point, and an odd number means inside. A level
            // edge never crosses, which also keeps the division below from being by zero, and a
            // corner exactly at this height counts for the edge on one side of it only.
            const bool crossesRow = (from.y > at.y) != (to.y > at.y);
            if (crossesRow && at.x < glm::mix(from.x, to.x, (at.y - from.y) / (to.y - from.y))) inside = !inside;
            from = to;
        }
        return inside;
    };
}

Shape ParseShape(const Statement& step) {
    if (step.Verb == "rect") return RoundedRectangle(step.Range(1), step.Range(2), step.NumberOr(3, 0));
    if (step.Verb == "oval") return Oval(step.Range(1), step.Range(2));
    if (step.Verb == "poly") return Polygon(step);
    // An empty shape tells RunShape that the verb is not a shape.
    return nullptr;
}

}  // namespace

void Painter::Run(const Statement& step) {
    // The chain stops at the first handler that accepts the step, and the step fails only when all
    // four refuse.
    if (!DefineColors(step, _palette) && !RunShape(step) && !RunBlock(step) && !RunEffect(step)) step.FailUnknown();
}

void Painter::Run(const Statements& steps) {
    for (const Statement& step : steps) Run(step);
}

bool Painter::RunShape(const Statement& step) {
    if (step.Verb == "grid") {
        DrawGrid(step);
        return true;
    }
    const Shape shape = ParseShape(step);
    if (!shape) return false;
    const Color color = _palette.At(step, 0);
    // Points outside the shape give no colour, which leaves their pixels as they are.
    Fill([&](glm::vec2 at) { return shape(at) ? std::optional(color) : std::nullopt; });
    return true;
}

bool Painter::RunBlock(const Statement& step) {
    const glm::vec2 middle = glm::vec2(_image->Size()) / 2.0f;
    if (step.Verb == "at") {
        RunMoved(step.Children, glm::translate(kIdentity, Point(step, 0)));
    } else if (step.Verb == "zoom") {
        RunMoved(step.Children, glm::scale(kIdentity, glm::vec2(static_cast<float>(step.Amount(0)))));
    } else if (step.Verb == "mirror") {
        // The children are drawn twice, in place and flipped. About the axis x = 8, a point at 3
        // lands at 13.
        RunMoved(step.Children, kIdentity);
        RunMoved(step.Children, About({step.NumberOr(0, middle.x), 0}, glm::scale(kIdentity, {-1, 1})));
    } else if (step.Verb == "around") {
        const int copies = step.Amount(0);
        for (int copy = 0; copy < copies; ++copy) {
            // Four copies are turned by 0, 90, 180 and 270 degrees.
            RunMoved(step.Children, About(middle, glm::rotate(kIdentity, glm::radians(360.0f * copy / copies))));
        }
    } else if (step.Verb == "over") {
        Painter masked = *this;
        // The limit looks at the pixel's present colour, so once a child has repainted a pixel,
        // the following children pass it by.
        masked._onlyOver = _palette.At(step, 0);
        masked.Run(step.Children);
    } else if (step.Verb == "layer") {
        DrawLayer(step.Children);
    } else {
        return false;
    }
    return true;
}

bool Painter::RunEffect(const Statement& step) {
    if (step.Verb == "outline" || step.Verb == "frame") {
        effects::Outline(*_image, _palette.At(step, 0), step.Verb == "frame");
    } else if (step.Verb == "drop") {
        effects::Drop(*_image, _palette.At(step, 0), Offset(step, 1));
    } else if (step.Verb == "rim") {
        effects::Rim(*_image, _palette.At(step, 0), _palette.At(step, 1), Offset(step, 2));
    } else if (step.Verb == "fade") {
        effects::Fade(*_image, step.Range(0).From, step.Range(0).To);
    } else if (step.Verb == "roll") {
        effects::Roll(*_image, Offset(step, 0));
    } else {
        return false;
    }
    return true;
}

void Painter::DrawGrid(const Statement& step) {
    const std::vector<std::string>& rows = step.Picture();
    Image grid(glm::ivec2(rows[0].size(), rows.size()));
    grid.ForEachPixel([&](glm::ivec2 at, Color& pixel) {
        const char letter = rows[at.y][at.x];
        if (letter != '.') pixel = _palette.Find(step, {letter});
    });
    // Without a position the grid is centred in whole pixels: 11 columns in 16 start at 2.
    const glm::vec2 corner = step.Count() > 0 ? Point(step, 0) : glm::vec2((_image->Size() - grid.Size()) / 2);
    Fill([&](glm::vec2 at) {
        // Rounding down finds the cell that holds the point. Cells that are clear, and points
        // beyond the grid, leave the picture alone.
        const Color color = grid.At(glm::floor(at - corner));
        return color.IsClear() ? std::nullopt : std::optional(color);
    });
}

void Painter::DrawLayer(const Statements& steps) {
    // Starts from an empty image, so effects inside the layer see only what the layer itself has
    // drawn.
    Image layer(_image->Size());
    Painter painter = *this;
    painter._image = &layer;
    painter.Run(steps);
    _image->Overlay(layer, {0, 0});
}

void Painter::RunMoved(const Statements& steps, const glm::mat3& move) const {
    Painter moved = *this;
    // The new move acts before the ones around it: a shift of 3 inside a zoom of 2 ends up at 6.
    moved._toImage = _toImage * move;
    moved.Run(steps);
}

void Painter::Fill(const std::function<std::optional<Color>(glm::vec2)>& colorAt) {
    // Goes from each pixel back to the shape instead of forward, so enlarged or turned shapes get
    // no holes.
    const glm::mat3 fromImage = glm::inverse(_toImage);
    _image->ForEachPixel([&](glm::ivec2 at, Color& pixel) {
        if (_onlyOver && pixel != *_onlyOver) return;
        // Samples the middle of the pixel: a rectangle from 2 to 5 covers the middles 2.5, 3.5 and
        // 4.5, so three pixels. The third coordinate of 1 lets shifts take effect.
        pixel = colorAt(fromImage * glm::vec3(glm::vec2(at) + 0.5f, 1)).value_or(pixel);
    });
}

Names<Color> BasePalette() {
    Names<Color> palette("colour");
    // Painting a shape with this colour erases what is below it.
    palette.Define("clear", {});
    return palette;
}

bool DefineColors(const Statement& statement, Names<Color>& palette) {
    if (statement.Verb == "color") {
        // The arguments come in pairs, a name and its colour.
        for (size_t index = 0; index < statement.Count(); index += 2) {
            palette.Define(statement.Word(index), ParseColor(statement, index + 1));
        }
    } else if (statement.Verb == "key") {
        palette.Alias(statement);
    } else {
        return false;
    }
    return true;
}

}  // namespace bake
