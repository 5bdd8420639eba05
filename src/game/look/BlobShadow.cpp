#include "game/look/BlobShadow.h"

#include "engine/physics/BoxCollider.h"

namespace {

/// The spot has shrunk to nothing when its caster is this high.
constexpr float kReach = 20;
constexpr float kRayLift = 0.5f;
/// Enough to stay clear of tiles and of the edges of steps.
constexpr float kHover = 0.16f;

}  // namespace

void BlobShadow::OnUpdate() {
    const Node* caster = Caster();
    if (!caster || !caster->IsActive()) return Spot->SetActive(false);
    const auto ground = Raycast(caster->WorldPosition() + kAxisY * kRayLift, -kAxisY);
    if (!ground || ground->Distance >= kReach) return Spot->SetActive(false);

    Spot->SetActive(true);
    Spot->SetWorldPosition(ground->Point + kAxisY * kHover);
    Spot->SetLocalRotation(ground->Collider->Owner().WorldRotation());
    Spot->SetLocalScale(Vec3(Diameter * (1 - ground->Distance / kReach)));
}
