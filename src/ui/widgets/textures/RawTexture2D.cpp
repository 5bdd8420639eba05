/*
 * Decodes image bytes into a texture when asked, and skips the work while the data pointer and the
 * expected size stay the same.
 */
#include "ui/widgets/textures/RawTexture2D.h"

#include <stdexcept>

void RawTexture2D::DecodeData() {
    if (!RawImageData) return;
    if (RawImageData == _prevImageData && ImageDataWidth == _prevWidth && ImageDataHeight == _prevHeight) return;
    // Decoding comes first: if it throws, nothing is remembered and the next call tries again.
    _tex = Texture::Decode(*RawImageData);
    _prevImageData = RawImageData;
    _prevWidth = ImageDataWidth;
    _prevHeight = ImageDataHeight;
}

Texture& RawTexture2D::Require() const {
    if (!_tex) throw std::logic_error("The texture has not been decoded");
    return *_tex;
}
