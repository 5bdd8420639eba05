#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/tween/Tweens.h"
#include "game/run/GamePlayScript.h"

namespace {

constexpr float kMenuViewSize = 20;
/// The zoom keeps still while the camera eases out of the menu view.
constexpr int kFirstZoomingSegment = 3;
// How far the zig-zag may swing, in blocks, before the camera backs off; and the swing that needs no more room.
constexpr int kWidestSwing = 9;
constexpr int kEasySwing = 6;
// In segments.
constexpr int kUsualLookAhead = 2;
constexpr int kFireBallLookAhead = 3;

}  // namespace

void GamePlayScript::ShowMenuView() {
    _camInterpStartX = _camInterpStartY = _camInterpStartZ = _camInterpEndX = _camInterpEndY = _camInterpEndZ = 0;
    _camStartSize = _camEndSize = kPlayViewSize;
    CameraTransform->SetLocalPosition({-5.3f, -8.9f, 5.38f});
    UpdateCamObjective();
    UpdateCameraPos(_playerStartPos);

    Tweens::Kill(*Cam);
    Tweens::Kill(Cam->Owner());
    Cam->Owner().SetLocalPose({9, 21.47f, 8.2f}, Euler({30, -154.5f, 0}));
    Cam->OrthographicSize = kMenuViewSize;
}

void GamePlayScript::EaseIntoPlayView() {
    Tweens::Move(Cam->Owner(), {14.7f, 14, 14.7f}, 1);
    Tweens::Rotate(Cam->Owner(), Euler({30, -135, 0}), 1);
    Tweens::Field(*Cam, Cam->OrthographicSize, kPlayViewSize, 1.5f);
}

// The pivot follows the hero exactly along the track's diagonal, and eases across it and in height.
void GamePlayScript::UpdateCameraPos(Vec3 pos) {
    _camY = glm::dot(pos, _camYAxis);
    if (_camY > _camInterpEndY) UpdateCamObjective();

    const float leg = _camInterpEndY - _camInterpStartY;
    const float eased = easeInOutCubic(leg == 0 ? 1 : Clamp01((_camY - _camInterpStartY) / leg));
    CameraTransform->SetLocalPosition(_camXAxis * Lerp(_camInterpStartX, _camInterpEndX, eased) + _camYAxis * _camY +
                                      kAxisY * Lerp(_camInterpStartZ, _camInterpEndZ, eased));
    if (_playerCurrentSegment >= kFirstZoomingSegment) {
        Camera->OrthographicSize = Lerp(_camStartSize, _camEndSize, eased);
    }
}

// The nearest fireball must be seen coming; without one, the camera aims a little way ahead.
int GamePlayScript::CamTargetIndex() const {
    for (int ahead = 1; ahead <= kFireBallLookAhead; ++ahead) {
        const int index = HeroSegmentIndex() + ahead;
        if (IsSegmentInBound(index) && LevelSegments[index]->HasFireBall) return index;
    }
    return HeroSegmentIndex() + kUsualLookAhead;
}

// How wide the zig-zag of those segments is, in blocks.
int GamePlayScript::SwingBetween(int firstIndex, int lastIndex) const {
    int across = 0, leftmost = 0, rightmost = 0;
    for (int index = firstIndex; index <= lastIndex; ++index) {
        across += (LevelSegments[index]->Length() + 1) * (index % 2 == 0 ? 1 : -1);
        leftmost = std::min(leftmost, across);
        rightmost = std::max(rightmost, across);
    }
    return rightmost - leftmost;
}

void GamePlayScript::UpdateCamObjective() {
    const int targetIndex = CamTargetIndex();
    if (!IsSegmentInBound(HeroSegmentIndex()) || !IsSegmentInBound(targetIndex)) return;
    const LevelSegment& target = *LevelSegments[targetIndex];
    const int swing = SwingBetween(HeroSegmentIndex(), targetIndex);
    const int extraRoom = swing > kWidestSwing || target.HasFireBall ? std::max(0, swing - kEasySwing) : 0;

    const Vec3 pivot = CameraTransform->LocalPosition();
    _camInterpStartX = glm::dot(pivot, _camXAxis);
    _camInterpStartY = glm::dot(pivot, _camYAxis);
    _camInterpStartZ = pivot.y;
    _camStartSize = Camera->OrthographicSize;

    const Vec3 middle = (target.StartPosition + target.EndPosition) / 2.f;
    _camInterpEndX = glm::dot(middle, _camXAxis);
    _camInterpEndY = glm::dot(middle, _camYAxis);
    _camInterpEndZ = middle.y;
    _camEndSize = kPlayViewSize + static_cast<float>(extraRoom);
}

void GamePlayScript::ShakeCameraFromRest(const Shake& shake) {
    CameraShakeRoot->SetLocalPosition(Vec3(0));
    Tweens::ShakePosition(*CameraShakeRoot, shake);
}

// The look may slide the view and widen it on a narrow screen; the run judges by the view that it frames itself.
Vec2 GamePlayScript::ViewPointOf(Vec3 position) const {
    const Vec3 lookShift = CameraLook ? CameraLook->WorldPosition() - CameraTransform->WorldPosition() : Vec3(0);
    const Vec2 seen(Camera->WorldToViewport(TransformPoint(Owner().LocalToWorld(), position) + lookShift));
    const float aspect = Screen::Instance().Aspect();
    return (seen - 0.5f) * Camera->HalfExtents(aspect) / Camera->HalfExtents(aspect, ::Camera::kNineBySixteen) + 0.5f;
}
