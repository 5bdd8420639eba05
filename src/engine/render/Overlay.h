#pragma once

#include "engine/render/Camera.h"

class GlDevice;
class MeshPass;
class UiPass;

/// What an overlay draws with.
struct OverlayTarget {
    GlDevice& Device;
    MeshPass& Meshes;
    UiPass& Graphics;
    Vec2 Size;
};

/// A flat layer that is drawn over the cameras' picture.
class Overlay : public Component {
public:
    /// Higher ones lie on top. Read when the overlay is enabled.
    int SortOrder = 0;
    /// When set, it belongs to that camera's render texture in place of the screen.
    Handle<::Camera> Camera;

    virtual void Draw(const OverlayTarget& target) = 0;
    /// Whether it paints every pixel of a target of that size opaquely, so that nothing drawn before it shows.
    virtual bool HidesAllBelow(Vec2 /*targetSize*/) const { return false; }

protected:
    void OnEnable() override;
    void OnDisable() override;
};
