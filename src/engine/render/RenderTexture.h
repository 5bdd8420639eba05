#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/gl/GpuName.h"

/// A picture with a depth buffer that the renderer draws into in place of the screen.
class RenderTexture {
public:
    RenderTexture(int width, int height) : _width(width), _height(height) {}

    int Width() const { return _width; }
    int Height() const { return _height; }
    /// What was last drawn, fully opaque; black before that.
    Bitmap ReadPixels() const;

private:
    friend class GlDevice;

    int _width;
    int _height;
    GpuName _framebuffer, _colour, _depth;
};
