#pragma once

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

// A UI node's local position is its anchored position, so `Move` and `Scale` serve screens as they are.
namespace Tweens {

inline Tween Tint(Graphic& graphic, const Color& to, float seconds) {
    return Field(graphic, graphic.Color, to, seconds);
}
inline Tween Fade(Graphic& graphic, float to, float seconds) { return Field(graphic, graphic.Color.a, to, seconds); }
inline Tween Fade(CanvasGroup& group, float to, float seconds) { return Field(group, group.Alpha, to, seconds); }

}  // namespace Tweens
