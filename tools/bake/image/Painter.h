#pragma once

#include <functional>
#include <optional>

#include <glm/mat3x3.hpp>

#include "bake/image/Image.h"
#include "bake/source/Names.h"

namespace bake {

/// Carries out drawing steps on an image. A copy paints on the same image, which is how blocks scope their settings.
class Painter {
public:
    Painter(Image& image, Names<Color> palette) : _image(&image), _palette(std::move(palette)) {}

    void Run(const Statement& step);
    void Run(const Statements& steps);

private:
    bool RunShape(const Statement& step);
    bool RunBlock(const Statement& step);
    bool RunEffect(const Statement& step);

    void DrawGrid(const Statement& step);
    void DrawLayer(const Statements& steps);
    void RunMoved(const Statements& steps, const glm::mat3& move) const;
    /// Paints each pixel with what the function gives for its centre, in the coordinates of the current block.
    void Fill(const std::function<std::optional<Color>(glm::vec2)>& colorAt);

    Image* _image;
    Names<Color> _palette;
    glm::mat3 _toImage{1};
    std::optional<Color> _onlyOver;
};

/// The colours that every drawing starts with.
Names<Color> BasePalette();

/// Runs the statement if it is "color" or "key".
bool DefineColors(const Statement& statement, Names<Color>& palette);

}  // namespace bake
