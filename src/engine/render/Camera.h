#pragma once

#include "engine/render/Layers.h"
#include "engine/render/Material.h"
#include "engine/render/MeshView.h"
#include "engine/scene/Component.h"

/// What a camera sees sinks into mist with depth, with distance, and toward the bottom of the view.
struct Mist {
    /// Gives the colour; without one, the mist has the background's.
    MaterialPtr Material;
    /// The world height at which it begins.
    float Top = 0;
    /// How far below that it hides everything; 0 for none.
    float Depth = 0;
    /// How much higher it stands at the view's top edge than in its middle, and lower at the bottom.
    float Rise = 0;
    /// The share of the view's height, from the bottom, across which all fades out; 0 for none.
    float Band = 0;
    /// The share of the view's height that lies below the band, wholly hidden.
    float Floor = 0;
    /// How far ahead of the camera, measured on the level, it hides everything.
    float Horizon = 0;
    /// The distance before the horizon across which all fades out; 0 for none.
    float HorizonFade = 0;
};

/// An orthographic camera that looks along its node's +Z, with +X to its right.
/// The screen shows the one that was enabled last.
class Camera final : public Component {
public:
    static constexpr float kNineBySixteen = 9.f / 16;

    /// Half the view's height, except on a screen narrower than `NarrowestAspect`.
    float OrthographicSize = 5;
    /// A screen narrower than this keeps the width that the view has at this shape.
    float NarrowestAspect = kNineBySixteen;
    float Near = -100;
    float Far = 200;
    Color Background = kBlack;
    std::uint32_t LayerMask = Layers::Mask(Layers::kDefault);
    /// Otherwise it is drawn only on request, into a render texture.
    bool DrawsToScreen = true;
    ::Mist Mist;

    /// Half the view's width and height, in world units.
    Vec2 HalfExtents(float aspect) const { return HalfExtents(aspect, NarrowestAspect); }
    Vec2 HalfExtents(float aspect, float narrowestAspect) const;
    /// X and Y run from 0 to 1 across the screen from its bottom left; Z is the distance ahead.
    Vec3 WorldToViewport(Vec3 point) const;
    MeshView View(float aspect) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    void AddLight(MeshView& view) const;
    void AddMist(MeshView& view, float halfHeight) const;
};
