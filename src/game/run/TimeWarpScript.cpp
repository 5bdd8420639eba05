/*
 * Gives the time ratio for a hero near the zone: 1 outside it or in another state, falling to
 * SlowDown towards the centre.
 */
#include "game/run/TimeWarpScript.h"

#include "engine/scene/Node.h"

float TimeWarpScript::TimeRatio(Vec3 pos, bool goingRight, bool onTheGround, bool inJump) const {
    const bool applies =
        goingRight == (Side == TimewarpSide::goingRight) && onTheGround == ActiveOnTheGround && inJump == ActiveInjump;
    const float distance = glm::distance(Owner().LocalPosition(), pos);
    if (!applies || distance > Radius) return 1;
    // Equal radii would divide by zero below. With Radius 4, InnerRadius 2 and SlowDown 0.5, a
    // distance of 3 gives 0.75.
    if (Radius == InnerRadius) return SlowDown;
    return Lerp(1.f, SlowDown, Clamp01((Radius - distance) / (Radius - InnerRadius)));
}
