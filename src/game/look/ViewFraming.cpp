#include "game/look/ViewFraming.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/tween/Ease.h"
#include "game/run/GamePlayScript.h"
#include "game/track/TrackGeometry.h"

namespace {

/// Across the track's diagonal, to the right of the view.
const Vec3 kAcross = glm::normalize(Vec3(-1, 0, 1));
/// Of the view's width, kept between the sides and what must show; a little more than a player needs.
constexpr float kMargin = 0.14f;
/// As long as the camera's own ease out of the menu's view.
constexpr float kBlendSeconds = 1;

float Across(Vec3 point) { return glm::dot(point, kAcross); }

float MiddleOf(const LevelSegment& row) { return Across(row.StartPosition + row.EndPosition) / 2; }

}  // namespace

bool ViewFraming::FindFrame(Frame& frame) const {
    const HeroState& hero = Run->Hero();
    const int index = Run->HeroSegmentIndex();
    if (hero._playerIsDead || !Run->IsSegmentInBound(index)) return false;
    // On a corner's tile the hero belongs to the row ahead before it has turned onto it.
    const int running = hero._playerGoingRight == Run->LevelSegments[index]->GoingRight ? index : index - 1;
    if (!Run->IsSegmentInBound(running) || !Run->IsSegmentInBound(running + 1)) return false;

    const LevelSegment& row = *Run->LevelSegments[running];
    const LevelSegment& next = *Run->LevelSegments[running + 1];
    const Vec3 position = Run->MainCharacter->LocalPosition();
    const float length = kBlockLength * static_cast<float>(row.Length());
    const float along = glm::dot(position - row.StartPosition, Forward(row.GoingRight));
    const float eased = Eased(Ease::InOutQuad, std::clamp(along / length, 0.f, 1.f));
    frame.Middle = Lerp(MiddleOf(row), MiddleOf(next), eased);
    // The corner after comes into the frame as the hero nears the turn, so that nothing jumps when it turns.
    const float corner = Across(next.StartPosition);
    const float afterTurn = Lerp(corner, Across(next.EndPosition), eased);
    frame.Reach = 0;
    for (const float point : {Across(position), corner, afterTurn}) {
        frame.Reach = std::max(frame.Reach, std::abs(point - frame.Middle));
    }
    return true;
}

void ViewFraming::OnUpdate() {
    // The menu's view is set at once, and play eases out of it.
    _blend = Run->HasStarted() ? std::min(1.f, _blend + Time::UnscaledDelta() / kBlendSeconds) : 0;
    const float pivot = Across(Run->CameraTransform->LocalPosition());
    if (!FindFrame(_frame) && !Run->HasStarted()) _frame = {pivot, 0};

    const float share = Eased(Ease::InOutQuad, _blend);
    Shift->SetLocalPosition(kAcross * ((_frame.Middle - pivot) * share));
    ::Camera& camera = *Run->Camera;
    const float halfWidth = _frame.Reach / (1 - 2 * kMargin);
    const float aspect = std::max(::Camera::kNineBySixteen, halfWidth / camera.OrthographicSize);
    camera.NarrowestAspect = Lerp(::Camera::kNineBySixteen, aspect, share);
}
