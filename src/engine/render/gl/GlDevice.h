#pragma once

#include <memory>

#include "engine/render/Rect.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/GlWindow.h"

struct DrawStats {
    int DrawCalls = 0;
    int Triangles = 0;
    /// Parts handed to the driver before the frame's end.
    int HandOvers = 0;
};

/// What the passes share of the OpenGL context: its objects' lifetime, textures, targets and counters.
class GlDevice {
public:
    /// Uses the open window's context, or opens one off screen.
    GlDevice();

    GpuName Create(GpuName::Kind kind) const { return {kind, _owner}; }
    GpuName CreateProgram(const char* vertexSource, const char* fragmentSource) const;

    /// Uploads the texture if need be, and lets its pixels go unless it keeps them. Null stands for plain white.
    Texture& Prepare(Texture* texture);
    Bitmap ReadBack(const Texture& texture) const;
    void Bind(const Texture& texture, FilterMode filter, WrapMode wrap) const;

    void SetTarget(RenderTexture& target);
    /// Draws into `area` of the window, in pixels from its bottom left.
    void SetTargetToWindow(const Rect& area);
    void Clear(const Color& colour) const;
    void ClearDepth() const;
    /// Confines drawing to `area`, in pixels of the target; null lifts the limit.
    void SetClip(const Rect* area) const;
    /// Waits until all that was asked for is drawn.
    void Finish() const;
    /// Starts the driver on what the window has been asked for so far, where the driver rasterises on the
    /// processor's threads: they begin only when handed a frame, and draw its first part while the rest is asked.
    /// A tiling GPU would pay to store and reload its tiles, so it is not handed parts. Nor is a texture: the driver
    /// would hold on to it with its unfinished parts until it next draws, however soon the texture is let go.
    void HandOver();

    DrawStats Stats;

private:
    std::unique_ptr<GlWindow> _ownContext;
    GpuName::Owner _owner = std::make_shared<int>();
    Texture _white{Bitmap(1, 1, {255, 255, 255, 255})};
    GpuName _samplers[2][2];
    Vec2 _origin{};
    bool _handsOverEarly = false;
    bool _drawingToWindow = false;
};
