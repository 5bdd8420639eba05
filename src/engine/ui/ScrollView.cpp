/*
 * Scrolls by writing the content's anchored height, which SetOffset keeps between 0 and Range().
 * Drag and wheel set the offset as they arrive; OnUpdate then either measures the speed of a drag
 * or moves the content by the speed that is left.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

namespace {

constexpr float kWheelStep = 120;
constexpr float kSpeedLeftAfterASecond = 0.1f;
/// How much of a frame's speed counts toward the throw; the rest is that of the frames before.
constexpr float kThrowSmoothing = 0.4f;

}  // namespace

float ScrollView::Range() const {
    return std::max(Content->Size().y - RectTransform::Of(*Content->Owner().Parent()).Size().y, 0.f);
}

void ScrollView::SetOffset(float offset) {
    Content->SetAnchoredPosition({Content->AnchoredPosition().x, std::clamp(offset, 0.f, Range())});
}

void ScrollView::OnEnable() {
    _dragging = _touched = false;
    _velocity = 0;
    if (Content) SetOffset(0);
}

void ScrollView::OnUpdate() {
    const float seconds = Time::UnscaledDelta();
    if (!Content || seconds <= 0) return;
    if (_dragging) {
        // A pointer held still drains the speed, so a late release barely throws: 1000 becomes
        // 600, then 360.
        _velocity = Lerp(_velocity, (Offset() - _lastOffset) / seconds, kThrowSmoothing);
    } else {
        // The power makes the slowing independent of the frame rate: 100 units a second are 10 a
        // second later.
        _velocity = _touched ? _velocity * std::pow(kSpeedLeftAfterASecond, seconds) : AutoScrollSpeed;
        SetOffset(Offset() + _velocity * seconds);
    }
    _lastOffset = Offset();
}

float ScrollView::LocalY(Vec2 position) const {
    return RectTransform::Of(Owner()).ScreenToLocal(position).value_or(Vec2(0)).y;
}

void ScrollView::OnBeginDrag(Vec2 position) {
    _dragging = _touched = true;
    _velocity = 0;
    // With offset 50 and the pointer at -20 the grip is 70, so moving up to 10 gives offset 80.
    _grip = Offset() - LocalY(position);
}

void ScrollView::OnDrag(Vec2 position) { SetOffset(_grip + LocalY(position)); }

void ScrollView::OnWheel(Vec2 /*position*/, Vec2 notches) {
    _touched = true;
    _velocity = 0;
    SetOffset(Offset() - notches.y * kWheelStep);
}
