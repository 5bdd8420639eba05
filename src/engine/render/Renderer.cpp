/*
 * Turns the stage's lists into a picture, on the window or on a render texture. The public methods
 * choose the target first and then share one path: clear, draw the meshes that one camera sees,
 * then draw the overlays over them. The target must be set before the clear, since the device
 * clears whatever is bound. The mesh and UI passes are reused from picture to picture, each
 * started with Begin and ended with Draw or Flush.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/render/Drawable.h"
#include "engine/render/Overlay.h"
#include "engine/render/Screen.h"
#include "engine/render/Stage.h"
#include "engine/scene/Node.h"

Renderer& Renderer::Instance() { return Services::Get<Renderer>(); }

void Renderer::DrawToWindow(const Rect& area, Vec2 windowSize) {
    _device.SetTargetToWindow(area);
    DrawScreen(area.Size());
    if (area.Size() == windowSize) return;

    // Clearing and drawing the whole target and then the bars is faster than doing both through a scissor.
    for (const Rect& bar : {Rect{{-area.Min.x, 0}, {0, windowSize.y}}, Rect{{area.Width(), 0}, windowSize}}) {
        // The clip counts from the area's corner. For an area 400 wide at x 100 in a window 600
        // wide, the bars run from -100 to 0 and from 400 to 600; what lies beyond the window's
        // edge has no effect.
        _device.SetClip(&bar);
        _device.Clear(kBlack);
    }
    // The scissor also limits clearing, so if it stayed on, the next picture would be confined to
    // the last bar.
    _device.SetClip(nullptr);
}

void Renderer::DrawScreenTo(RenderTexture& target) {
    _device.SetTarget(target);
    DrawScreen(Vec2(target.Width(), target.Height()));
    _device.Finish();
}

Bitmap Renderer::Screenshot() {
    const Screen& screen = Screen::Instance();
    RenderTexture target(screen.Width, screen.Height);
    _device.SetTarget(target);
    DrawScreen(screen.Size());
    // No Finish is needed here, because reading pixels into memory waits for the drawing. The
    // target lives only for this call.
    return target.ReadPixels();
}

void Renderer::DrawCamera(const Camera& camera, RenderTexture& target) {
    const Vec2 size(target.Width(), target.Height());
    _device.Stats = {};
    _device.SetTarget(target);
    _device.Clear(camera.Background);
    DrawMeshes(camera, size);
    DrawOverlays(&camera, size);
}

void Renderer::DrawScreen(Vec2 size) {
    _device.Stats = {};
    const auto& cameras = Stage::Instance().Cameras;
    // The search runs from the back, so among several cameras that draw to the screen the last in
    // the list wins and the others are left out.
    const auto last = std::ranges::find_if(cameras.rbegin(), cameras.rend(), &Camera::DrawsToScreen);
    const Camera* camera = last == cameras.rend() ? nullptr : *last;
    _device.Clear(camera ? camera->Background : kBlack);
    // Behind a loading screen, say, the scenery is not drawn; its first picture waits until it shows.
    const auto& overlays = Stage::Instance().Overlays;
    // An overlay that belongs to a camera does not lie on the screen, so it cannot hide the
    // scenery here.
    const bool hidden = std::ranges::any_of(
        overlays, [&](const Overlay* overlay) { return !overlay->Camera && overlay->HidesAllBelow(size); });
    if (camera && !hidden) DrawMeshes(*camera, size);
    DrawOverlays(nullptr, size);
}

void Renderer::DrawMeshes(const Camera& camera, Vec2 size) {
    _meshes.Begin(camera.View(size.x / size.y));
    for (const Drawable* drawable : Stage::Instance().Drawables) {
        const Node& node = drawable->Owner();
        // A node is drawn only if its layer's bit is set in the camera's mask.
        if (camera.LayerMask & Layers::Mask(node.Layer)) drawable->Submit(_meshes, node.LocalToWorld());
    }
    _meshes.Draw();
}

void Renderer::DrawOverlays(const Camera* owner, Vec2 size) {
    _graphics.Begin(size);
    for (Overlay* overlay : Stage::Instance().Overlays) {
        // A null owner selects the screen's overlays. The list is already sorted, so drawing in
        // its order puts higher ones on top.
        if (overlay->Camera == owner) overlay->Draw({_device, _meshes, _graphics, size});
    }
    _graphics.Flush();
}

// The window's next frame paints over all of this.
void Renderer::WarmUp() {
    constexpr float kSpeck = 0.01f;
    _device.SetTargetToWindow(Rect{{}, Screen::Instance().Size()});
    const auto tiled = std::make_shared<Texture>(Bitmap(2, 2), "", FilterMode::Point);
    tiled->Wrap = WrapMode::Repeat;

    _meshes.Begin({});
    for (const BlendMode blend : {BlendMode::Opaque, BlendMode::Alpha}) {
        // Two blend modes, each without a texture and with a repeating one, make four specks.
        for (const TexturePtr& texture : {TexturePtr(), tiled}) {
            const Material material{.MainTexture = texture, .Blend = blend};
            _meshes.Add(*Mesh::Quad(), 0, material, Mat4(Mat3(kSpeck)));
        }
    }
    _meshes.Draw();

    UiMesh speck;
    speck.AddQuad({{0, 0}, {2, 2}}, {}, {});
    _graphics.Begin(Screen::Instance().Size());
    for (Texture* texture : {static_cast<Texture*>(nullptr), tiled.get()}) {
        _graphics.Add(speck, texture, nullptr, Mat4(1), kWhite);
    }
    _graphics.Flush();
}
