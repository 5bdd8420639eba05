#pragma once

#include <string_view>

#include "engine/render/Texture.h"

/// A new smoothed texture, of the picture's own size, from the packaged image of that name, which may also stand in
/// "Textures". Null when there is none, or when it is damaged, which is logged.
TexturePtr DecodeImageResource(std::string_view name);
