/*
 * Moves, scales and fades a node from its starting look to rest, driven by unscaled time.
 */
#include "ui/widgets/Entrance.h"

#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"

namespace {

/// A thing is opaque well before it comes to rest.
constexpr float kFadeSpeed = 2.5f;

}  // namespace

void Entrance::OnEnable() {
    _restPosition = Owner().LocalPosition();
    _elapsed = 0;
    Show(0);
}

void Entrance::OnUpdate() {
    if (!_playing) return;
    _elapsed += Time::UnscaledDelta();
    // Negative during the delay and so held at 0. With a `Delay` of 0.2 and 0.3 `Seconds`, 0.35 s
    // gives 0.5.
    Show(Clamp01((_elapsed - Delay) / Seconds));
}

void Entrance::OnDisable() {
    // Finishes a cut-off entrance, or the next `OnEnable` would take a halfway position for the
    // resting one.
    if (_playing) Show(1);
}

void Entrance::Show(float progress) {
    _playing = progress < 1;
    const float eased = _playing ? Eased(Ease, progress) : 1;
    if (FromOffset != Vec2(0)) Owner().SetLocalPosition(_restPosition + Vec3(FromOffset * (1 - eased), 0));
    if (FromScale != 1) Owner().SetLocalScale(Vec3(Lerp(FromScale, 1.f, eased)));
    // Alpha is full at a progress of 0.4.
    if (FromAlpha != 1) Owner().Require<CanvasGroup>().Alpha = Lerp(FromAlpha, 1.f, Clamp01(progress * kFadeSpeed));
}
