/*
 * Copies a drawn picture into a bitmap, flipping it because OpenGL delivers the bottom row first
 * and setting every alpha to 255.
 */
#include "engine/render/RenderTexture.h"

#include <GLES3/gl3.h>

Bitmap RenderTexture::ReadPixels() const {
    Bitmap picture(_width, _height);
    if (_framebuffer.Exists()) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer.Get());
        glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels().data());
        picture.FlipVertically();
    }
    for (Color32& pixel : picture.Pixels()) pixel.A = 255;
    return picture;
}
