#pragma once

#include <string>

#include "bake/image/Image.h"
#include "bake/source/Statement.h"

namespace bake {

/// A sheet of sprites, and the JSON that says where each one lies.
struct Atlas {
    Image Pixels;
    std::string Index;
};

Atlas BakeAtlas(const Statements& source);

/// Bakes a source that holds exactly one sprite.
Image BakeImage(const Statements& source);

}  // namespace bake
