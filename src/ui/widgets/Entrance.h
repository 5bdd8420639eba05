#pragma once

#include "engine/scene/Node.h"
#include "engine/tween/Ease.h"

/// Brings its node in each time that it is shown. It keeps its own time, so neither a pause nor the time scale holds
/// it.
class Entrance final : public Component {
public:
    /// Where it starts, against where it rests.
    Vec2 FromOffset{0};
    float FromScale = 1;
    /// Below 1, the node needs a `CanvasGroup`.
    float FromAlpha = 1;
    float Delay = 0;
    float Seconds = 0.3f;
    ::Ease Ease = Ease::OutBack;

private:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

    void Show(float progress);

    Vec3 _restPosition{0};
    float _elapsed = 0;
    bool _playing = false;
};
