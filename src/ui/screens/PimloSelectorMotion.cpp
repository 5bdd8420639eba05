/*
 * Slides the character carousel by changing the local x of CharactersRoot, which Position() reads
 * back. Each frame one of three modes moves it: a glide to a target, a drag under the finger, or a
 * coast that slows down and settles on a slot. Only then is the nearest slot selected and every
 * slot scaled, placed, shown or hidden from the new position. Dragging leaves its last movement in
 * _sliderSpeed, and coasting uses that up.
 */
#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "ui/screens/PimloSelector.h"
#include "ui/screens/PimloShopElement.h"

namespace {

constexpr int kGlideSlots = 10;
constexpr float kGlideRate = 4;
constexpr float kGlideEndStep = 0.01f;

/// How far the carousel can be pulled past either end, and how it resists.
constexpr float kOverrun = 3;
constexpr float kRubberBand = 0.001f;
constexpr float kSpringRate = 30;
constexpr float kSpringFriction = 1;
constexpr float kCoastFriction = 0.9f;
constexpr float kSnapSpeed = 0.15f;

constexpr float kVisibleDistance = 10;
constexpr float kFocusFalloff = 0.4f;
constexpr float kSideScale = 0.7f, kFocusScale = 1.5f;
constexpr Vec2 kSideHeightAndDepth{0, 15}, kFocusHeightAndDepth{-1, 10};

constexpr float kParallax = 0.5f;
constexpr float kBackgroundDepth = 30;

}  // namespace

void PimloSelector::OnUpdate() {
    if (AnimMode) {
        Glide();
    } else if (_mouseDown) {
        FollowDrag();
    } else {
        Coast();
    }
    if (SlotCount() > 0) Select(NearestSlot(Position()));
    ArrangeSlots();
}

void PimloSelector::OnPointerDown(Vec2 position) {
    _mouseDown = true;
    TakeGrip(position);
}

// Pairs the finger's x with the carousel's x, so that a drag starts without a jump. If the pointer
// has no local point, the old pair stays.
void PimloSelector::TakeGrip(Vec2 pointer) {
    const auto point = RectTransform::Of(Owner()).ScreenToLocal(pointer);
    if (!point) return;
    _xAtDown = point->x;
    _sliderXAtDown = Position();
}

void PimloSelector::SetPosition(float x) {
    const Vec3 position = CharactersRoot->LocalPosition();
    CharactersRoot->SetLocalPosition({x, position.y, position.z});
}

// Slots come to the centre at negative positions: with a spacing of 4, x = -9 gives 2.25 and so
// slot 2. Without slots the result is still 0, so callers check SlotCount() first.
int PimloSelector::NearestSlot(float x) const {
    // A half goes to the even slot.
    return std::clamp(static_cast<int>(std::nearbyint(-x / SpaceBetweenCharacters)), 0, std::max(SlotCount() - 1, 0));
}

float PimloSelector::WithinOverrun(float x) const { return std::clamp(x, LastPosition() - kOverrun, kOverrun); }

// It enters from the side that holds more characters, so that most of them pass by.
void PimloSelector::StartGlide(int target) {
    AnimMode = true;
    TargetCharIndex = target;
    // Otherwise an old fling would resume in Coast() once the glide ends.
    _sliderSpeed = 0;
    // With 30 slots, target 3 starts from slot 13 and target 20 from slot 10.
    SetPosition(PositionOfSlot(target < SlotCount() / 2 ? target + kGlideSlots : target - kGlideSlots));
    ArrangeSlots();
}

void PimloSelector::Glide() {
    // Covers a share of what is left, about 1/15 per frame at 60 frames a second. The clamp makes
    // a very long frame land on the target, not beyond it.
    const float step = (PositionOfSlot(TargetCharIndex) - Position()) * Clamp01(kGlideRate * Time::Delta());
    SetPosition(Position() + step);
    // Tests the step, not the distance: at 60 frames a second about 0.14 units remain, which
    // Coast() closes.
    if (std::abs(step) < kGlideEndStep) AnimMode = false;
    // A finger that is down when the glide ends would otherwise snatch the carousel back to where it landed.
    if (_mouseDown) TakeGrip(Input::Instance().PointerPosition());
}

void PimloSelector::FollowDrag() {
    const RectTransform& area = RectTransform::Of(Owner());
    const auto point = area.ScreenToLocal(Input::Instance().PointerPosition());
    if (!point) return;

    const float viewHeight = 2 * SelectorCamera->HalfExtents(Screen::Instance().Aspect()).y;
    float x = _sliderXAtDown + (point->x - _xAtDown) * viewHeight / area.Size().y;
    // Resistance grows with the square of the pull, so 2 past the end becomes 1.996. The hard stop
    // at kOverrun follows.
    if (x > 0) x -= kRubberBand * x * x;
    if (const float beyond = LastPosition() - x; beyond > 0) x += kRubberBand * beyond * beyond;
    x = WithinOverrun(x);
    // A distance per frame, not per second. It must be taken before SetPosition(), or it would be
    // 0.
    _sliderSpeed = x - Position();
    SetPosition(x);
}

void PimloSelector::Coast() {
    // Signed, and 0 between the ends: if the last position is -20, then 2 gives 2 and -21 gives
    // -1.
    const float overrun = Position() - std::clamp(Position(), LastPosition(), 0.f);
    if (overrun != 0) ApplyFriction(kSpringFriction);

    float x = Position() + _sliderSpeed - overrun * Clamp01(kSpringRate * Time::Delta());
    if (std::abs(_sliderSpeed) < kSnapSpeed) {
        _sliderSpeed = 0;
        // Halves the distance to the nearest slot each frame, such as 0.4, 0.2, 0.1.
        x = (x + PositionOfSlot(NearestSlot(x))) / 2;
    }
    SetPosition(WithinOverrun(x));
    ApplyFriction(kCoastFriction);
}

void PimloSelector::ApplyFriction(float factor) {
    // Stopping at 0 keeps friction from reversing the movement.
    _sliderSpeed = std::copysign(std::max(std::abs(_sliderSpeed) - factor * Time::Delta(), 0.f), _sliderSpeed);
}

void PimloSelector::ArrangeSlots() {
    for (PimloShopElement* slot : _charactersObjects) {
        Node& node = slot->Owner();
        const float x = node.LocalPosition().x;
        const float distance = std::abs(Position() + x);
        const bool wasShown = node.IsActiveSelf();
        node.SetActive(distance <= kVisibleDistance);
        if (!node.IsActiveSelf()) continue;
        if (!wasShown) slot->UpdateAnim();

        // Focus is 1 at the centre and 0 from 2.5 units away. At 1.25 units it is 0.5, which gives
        // a scale of 1.1.
        const float focus = glm::smoothstep(0.f, 1.f, 1 - kFocusFalloff * distance);
        node.SetLocalScale(Vec3(Lerp(kSideScale, kFocusScale, focus)));
        node.SetLocalPosition({x, Lerp(kSideHeightAndDepth, kFocusHeightAndDepth, focus)});
    }
    BGRoot->SetLocalPosition({std::fmod(std::abs(Position() * kParallax), kBackgroundPeriod), 0, kBackgroundDepth});
}
