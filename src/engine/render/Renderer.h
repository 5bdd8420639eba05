#pragma once

#include "engine/render/gl/MeshPass.h"
#include "engine/render/gl/UiPass.h"

class Camera;

/// Draws the stage. It is made when the first picture is asked for: until then nothing needs a graphics device.
class Renderer {
public:
    static Renderer& Instance();

    /// Draws the screen into `area` of a window of `windowSize`, with black bars around it.
    void DrawToWindow(const Rect& area, Vec2 windowSize);
    Bitmap Screenshot();
    /// Draws the screen into `target` and waits until it is drawn, as a window's swap would.
    void DrawScreenTo(RenderTexture& target);
    /// Draws one camera, enabled or not, and the overlays that belong to it.
    void DrawCamera(const Camera& camera, RenderTexture& target);

    /// Draws a speck in every style, so that a driver which compiles at first use does so before play.
    void WarmUp();

    /// Of the last picture.
    const DrawStats& Stats() const { return _device.Stats; }

private:
    void DrawScreen(Vec2 size);
    void DrawMeshes(const Camera& camera, Vec2 size);
    void DrawOverlays(const Camera* owner, Vec2 size);

    GlDevice _device;
    MeshPass _meshes{_device};
    UiPass _graphics{_device};
};
