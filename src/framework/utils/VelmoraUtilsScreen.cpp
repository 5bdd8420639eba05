/*
 * Captures pictures, switches input and particles on whole branches of the scene, and stacks
 * rectangles in a column. Both captures return a new texture that no longer depends on the render
 * target it was read from. The layout reads the rectangles' sizes and moves them, but never
 * resizes them.
 */
#include "engine/render/Layers.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Handlers.h"
#include "engine/ui/RectTransform.h"
#include "framework/Debug.h"
#include "framework/utils/VelmoraUtils.h"

namespace VelmoraUtils {

TexturePtr ScreenShotCamera(int width, int height, Camera* camera) {
    if (!camera) {
        Debug::LogWarning("Camera is null in Utils.ScreenShotCamera");
        return nullptr;
    }
    RenderTexture target(width, height);
    Renderer::Instance().DrawCamera(*camera, target);
    return std::make_shared<Texture>(target.ReadPixels());
}

TexturePtr ScreenShotRenderer(int width, int height, const RenderTexture* renderTexture) {
    if (!renderTexture) {
        Debug::LogWarning("Render texture is null in Utils.ScreenShotRenderer");
        return nullptr;
    }
    // The part asked for starts at the bottom left, and bitmaps start at the top.
    const Bitmap whole = renderTexture->ReadPixels();
    // With 100 rows in the source and 40 asked for, 60 are skipped, so row 0 of the part is row 60
    // of the whole. Asking for more than there is makes this negative.
    const int skippedRows = whole.Height() - height;
    Bitmap part(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Pixels outside the source are left as the new bitmap had them.
            if (whole.Contains(x, y + skippedRows)) part.At(x, y) = whole.At(x, y + skippedRows);
        }
    }
    return std::make_shared<Texture>(std::move(part));
}

void SetLayerOfGo(std::string_view layerName, Node& node, bool allChildren) {
    SetLayerOfGo(Layers::FromName(layerName), node, allChildren);
}

bool SetEventActive(bool active) {
    // FindObject would not do here: it passes over inactive nodes, so it could not find this one
    // again to turn it back on.
    Node* events = Scene::Root().FindDescendant("EventSystem");
    if (events) events->SetActive(active);
    return events != nullptr;
}

void SetInputEventsEnables(Node& node, bool enabled) {
    node.Walk([&](Node& each) {
        for (const auto& component : each.Components()) {
            // The cast only tests for a pointer handler; other components keep their state.
            if (dynamic_cast<PointerHandler*>(component.get())) component->SetEnabled(enabled);
        }
    });
}

void StopParticles(Node& node) {
    if (!node.IsActive()) return;
    for (ParticleSystem* particles : node.GetAllInChildren<ParticleSystem>()) particles->Emitting = false;
}

void AutoVerticalLayout(float totalHeight, float header, float footer, std::span<Node* const> rectangles,
                        float maxMargin) {
    float freeHeight = totalHeight - header - footer;
    for (Node* node : rectangles) freeHeight -= RectTransform::Of(*node).Size().y;
    const auto gaps = static_cast<float>(std::ssize(rectangles) - 1);
    // When the rectangles are too tall together, the margin turns negative and they overlap evenly
    // instead of running into the footer. One rectangle or none has no gap to divide by.
    const float margin = gaps > 0 ? std::min(freeHeight / gaps, maxMargin) : 0;

    // Heights count upwards from the middle. A total of 1000, header and footer of 100, two
    // rectangles of 200 and a maximum margin of 50 leave 350 spare, so the stack starts at 500 -
    // 100 - 175 = 225 and the centres lie at 125 and -125.
    float top = totalHeight / 2 - header - std::max(freeHeight - margin * gaps, 0.0f) / 2;
    for (Node* node : rectangles) {
        RectTransform& rectangle = RectTransform::Of(*node);
        const float height = rectangle.Size().y;
        rectangle.SetAnchoredPosition({rectangle.AnchoredPosition().x, top - height / 2});
        top -= height + margin;
    }
}

}  // namespace VelmoraUtils
