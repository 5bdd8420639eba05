#pragma once

#include <string>

#include "bake/model/Model.h"

namespace bake {

/// The model as binary glTF, mirrored in X into that format's right-handed space.
std::string EncodeGlb(const Model& model);

}  // namespace bake
