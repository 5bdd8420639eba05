#pragma once

#include <vector>

#include "bake/image/Image.h"

namespace bake {

/// Images packed into one, each with its edge repeated a pixel outward so that sampling never reaches a neighbour.
struct Sheet {
    Image Pixels;
    /// The top left corner of each image, in the order given.
    std::vector<glm::ivec2> Corners;
};

Sheet PackSheet(const std::vector<Image>& images);

}  // namespace bake
