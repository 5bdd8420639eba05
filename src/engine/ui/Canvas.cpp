#include "engine/ui/Canvas.h"

#include <utility>

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/Drawable.h"
#include "engine/render/Screen.h"
#include "engine/render/Stage.h"
#include "engine/render/gl/MeshPass.h"
#include "engine/render/gl/UiPass.h"
#include "engine/ui/Graphic.h"

namespace {

/// Models in a screen have a light of their own, so that they look the same over any scenery.
MeshView StudioView(Vec2 size) {
    const float depth = 2 * std::max(size.x, size.y);
    return {.ToClip = glm::orthoLH_NO(0.f, size.x, 0.f, size.y, -depth, depth),
            .Ambient = Vec3(0.68f, 0.66f, 0.74f),
            .LightColor = Vec3(0.5f, 0.48f, 0.4f),
            .TowardLight = glm::normalize(Vec3(0.1f, 0.65f, -0.75f))};
}

/// Whether its area, upright and unclipped, reaches every edge of the target.
bool CoversTarget(const Placement& placement, Vec2 targetSize) {
    const bool upright = placement.ToScreen[0].y == 0 && placement.ToScreen[1].x == 0;
    if (!upright || placement.Clip) return false;
    const Rect box = placement.OnScreen(placement.Area);
    constexpr float kSlack = 0.01f;
    return glm::all(glm::lessThanEqual(box.Min, Vec2(kSlack))) &&
           glm::all(glm::greaterThanEqual(box.Max, targetSize - kSlack));
}

/// Hands nodes to the two passes, and ends a run in one whenever the other, or another clip, comes next.
class Painter {
public:
    Painter(const OverlayTarget& target, UiMesh& scratch) : _target(target), _scratch(scratch) {}

    void Paint(const Node& node, const Placement& placement) {
        if (placement.Alpha <= 0) return;
        for (const auto& component : node.Components()) {
            if (!component->IsLive()) continue;
            if (const auto* graphic = dynamic_cast<const Graphic*>(component.get())) {
                PaintGraphic(*graphic, placement);
            } else if (const auto* drawable = dynamic_cast<const Drawable*>(component.get())) {
                PaintModel(*drawable, placement);
            }
        }
    }

    void Finish() {
        EndModels();
        SetClip(std::nullopt);
    }

private:
    void PaintGraphic(const Graphic& graphic, const Placement& placement) {
        if (graphic.Color.a <= 0) return;
        EndModels();
        SetClip(placement.Clip);
        if (placement.Alpha >= 1 && graphic.FillsItsArea() && CoversTarget(placement, _target.Size)) {
            // Nothing under it shows: the graphics still waiting are dropped, and a clear paints the same pixels
            // without shading one, so a screen that opens on such a backdrop needs no shader for it. Its colour goes
            // through bytes as a vertex's would.
            _target.Graphics.Begin(_target.Size);
            _target.Device.Clear(ToColor(ToColor32(graphic.Color)));
            return;
        }
        graphic.BuildMesh(_scratch, placement.Area);
        _target.Graphics.Add(_scratch, graphic.MainTexture(), graphic.Material.get(), placement.ToScreen,
                             {1, 1, 1, placement.Alpha});
    }

    void PaintModel(const Drawable& drawable, const Placement& placement) {
        SetClip(placement.Clip);
        if (!std::exchange(_inModels, true)) {
            _target.Graphics.Flush();
            _target.Meshes.Begin(StudioView(_target.Size));
        }
        drawable.Submit(_target.Meshes, placement.ToScreen);
    }

    void EndModels() {
        if (!std::exchange(_inModels, false)) return;
        _target.Device.ClearDepth();
        _target.Meshes.Draw();
    }

    void SetClip(const std::optional<Rect>& clip) {
        if (clip == _clip) return;
        EndModels();
        _target.Graphics.Flush();
        _clip = clip;
        _target.Device.SetClip(clip ? &*clip : nullptr);
    }

    const OverlayTarget& _target;
    UiMesh& _scratch;
    std::optional<Rect> _clip;
    bool _inModels = false;
};

}  // namespace

Canvas& Canvas::AddTo(Node& node, int sortOrder) {
    node.Layer = Layers::kCanvasCamera;
    RectTransform::Of(node);
    auto& canvas = node.Add<Canvas>();
    // On a node that is already active it has taken its place by now.
    canvas.SetEnabled(false);
    canvas.SortOrder = sortOrder;
    canvas.SetEnabled(true);
    return canvas;
}

float Canvas::ScaleFor(Vec2 targetSize) const {
    const Vec2 scales = targetSize / ReferenceSize;
    return std::min(scales.x, scales.y);
}

Vec2 Canvas::Size() const {
    const Vec2 screen = Screen::Instance().Size();
    return Camera ? ReferenceSize : screen / ScaleFor(screen);
}

Placement Canvas::RootPlacement(Vec2 targetSize) const {
    const float scale = ScaleFor(targetSize);
    Placement root{.ToScreen = Mat4(Mat3(scale)), .Area = {-targetSize / scale * 0.5f, targetSize / scale * 0.5f}};
    root.ToScreen[3] = Vec4(targetSize * 0.5f, 0, 1);
    return root;
}

void Canvas::WalkScreen(const std::function<void(Node&, const Placement&)>& visit) {
    for (const Overlay* overlay : Stage::Instance().Overlays) {
        const auto* canvas = dynamic_cast<const Canvas*>(overlay);
        if (canvas && !canvas->Camera) canvas->Walk(Screen::Instance().Size(), visit);
    }
}

bool Canvas::HidesAllBelow(Vec2 targetSize) const {
    return !Camera && HasCover(Owner(), RootPlacement(targetSize), targetSize);
}

bool Canvas::HasCover(const Node& node, const Placement& placement, Vec2 targetSize) {
    // Nothing within a translucent group hides what is behind it.
    if (placement.Alpha < 1) return false;
    if (CoversTarget(placement, targetSize)) {
        for (const auto& component : node.Components()) {
            const auto* graphic = dynamic_cast<const Graphic*>(component.get());
            if (graphic && component->IsLive() && graphic->FillsItsArea()) return true;
        }
    }
    for (size_t i = 0; i < node.ChildCount(); ++i) {
        const Node& child = node.Child(i);
        if (child.IsActive() && !child.Get<Canvas>() && HasCover(child, placement.OfChild(child), targetSize)) {
            return true;
        }
    }
    return false;
}

void Canvas::Draw(const OverlayTarget& target) {
    Painter painter(target, _scratch);
    Walk(target.Size, [&](const Node& node, const Placement& placement) { painter.Paint(node, placement); });
    painter.Finish();
}
