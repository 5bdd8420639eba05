#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

enum class TimewarpSide { goingRight, goingLeft };

/// A zone on the tutorial track in which time slows, just where a tap is due.
class TimeWarpScript final : public Component {
public:
    /// The time ratio at the centre.
    float SlowDown = 0.5f;
    float Radius = 3;
    float InnerRadius = 3;
    // It acts only on a hero in exactly this state.
    TimewarpSide Side = TimewarpSide::goingRight;
    bool ActiveOnTheGround = false;
    bool ActiveInjump = false;

    float TimeRatio(Vec3 pos, bool goingRight, bool onTheGround, bool inJump) const;
};
