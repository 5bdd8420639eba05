#include "game/look/FallWatch.h"

#include <cmath>
#include <set>

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "game/look/CharacterScript.h"
#include "game/run/GamePlayScript.h"

namespace {

/// Further below the ground it left than a block and a stair, over a gap, nothing is left to land on.
constexpr float kHopeless = kBlockHeight + kStairDrop;
/// The share of the view's width that the hero is kept from its sides.
constexpr float kMargin = 0.14f;
/// How quickly the view catches up, per second.
constexpr float kCatchUp = 10;
/// Below the track, pillars sink into mist of the sky's colour and would hide the hero unseen.
constexpr float kPullForward = 60;
/// The middle of the figure, which must stay in sight.
constexpr float kMiddle = 1.3f;

}  // namespace

void FallWatch::OnUpdate() {
    const HeroState& hero = Run->Hero();
    if (hero._playerTouchGround && hero._currentBlock) {
        _groundHeight = Run->MainCharacter->LocalPosition().y;
        _goingRightThen = hero._playerGoingRight;
        _leftCornerUnturned = hero._currentBlock->Segment->GoingRight != hero._playerGoingRight;
    }

    const bool plunging = IsPlunging();
    if (plunging && !_plunging) {
        Run->PlaySound("Scream", 0.2f, Run->MainCharacter->Require<CharacterScript>().VoicePitch);
    }
    _plunging = plunging;
    Run->CharacterAnimator->SetBool("Plunging", plunging);

    const bool thrown = hero._playerIsDead && !hero._playerIsSquashed;
    KeepInSight(plunging || thrown);
    DrawInFront(plunging || thrown);
}

bool FallWatch::IsPlunging() const {
    const HeroState& hero = Run->Hero();
    if (hero._playerIsDead || hero._playerTouchGround || !hero._playerWasOut) return false;
    // Past the far edge of a corner, straight on, there is never anything.
    if (_leftCornerUnturned && hero._playerGoingRight == _goingRightThen && !hero._currentBlock) return true;
    return Run->MainCharacter->LocalPosition().y < _groundHeight - kHopeless;
}

void FallWatch::KeepInSight(bool follow) {
    Node& shift = *ViewShift;
    if (!follow) {
        // Alive again, or a new track: the run frames the view by itself.
        shift.SetLocalPosition(Vec3(0));
        return;
    }
    const ::Camera& camera = *Run->Camera;
    const Vec3 middle = Run->MainCharacter->WorldPosition() + kAxisY * kMiddle;
    const float across = camera.WorldToViewport(middle).x;
    const float outside = across < kMargin ? across - kMargin : across > 1 - kMargin ? across - (1 - kMargin) : 0;
    if (outside == 0) return;

    const Vec2 screen = Screen::Instance().Size();
    const float width = 2 * camera.HalfExtents(screen.x / screen.y).x;
    const float share = 1 - std::exp(-kCatchUp * Time::Delta());
    const Vec3 right = camera.Owner().WorldRotation() * kAxisX;
    shift.SetWorldPosition(shift.WorldPosition() + right * (outside * width * share));
}

void FallWatch::DrawInFront(bool inFront) {
    Node* hero = Run->MainCharacter.Get();
    if (inFront == (_pulledForward.Get() == hero && hero)) return;
    // A model that has been swapped meanwhile took its materials with it.
    Node* model = inFront ? hero : _pulledForward.Get();
    _pulledForward = inFront ? Handle<Node>(*hero) : Handle<Node>();
    if (!model) return;
    // The parts of a model share their materials.
    std::set<Material*> materials;
    for (MeshRenderer* renderer : model->GetAllInChildren<MeshRenderer>()) {
        for (const MaterialPtr& material : renderer->Materials) materials.insert(material.get());
    }
    for (Material* material : materials) material->Setback += inFront ? -kPullForward : kPullForward;
}
