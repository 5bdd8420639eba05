#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Services.h"

class Camera;
class Drawable;
class Light;
class Overlay;

/// All that is enabled and takes part in a picture. It needs no graphics device.
struct Stage {
    static Stage& Instance() { return Services::Get<Stage>(); }

    Color AmbientLight{0.5f, 0.5f, 0.5f, 1};

    std::vector<Drawable*> Drawables;
    std::vector<Light*> Lights;
    std::vector<Camera*> Cameras;
    /// In the order of drawing.
    std::vector<Overlay*> Overlays;
};
