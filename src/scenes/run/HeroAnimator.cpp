/*
 * Turns the poses of HeroPoses into animator clips and wires them into the hero's state machine. A
 * Rig finds the model's movable nodes once, and each clip carries a copy of it to apply the pose
 * for the current time. The states fall into two groups: screen states, where the hero stands,
 * cheers or poses, and play states, driven by the animator's flags and numbers, such as
 * "TouchGround" and "YVel". Pimlo_Stand leads from the first group to the second once "IsRunning"
 * is set.
 */
#include "scenes/run/HeroAnimator.h"

#include "engine/animation/Animator.h"
#include "engine/render/Model.h"
#include "engine/scene/Node.h"
#include "scenes/run/HeroPoses.h"
#include "scenes/run/Particles.h"
#include "scenes/run/Props.h"

namespace {

/// The height about which the figure tumbles.
constexpr float kMiddle = 1.4f;
constexpr float kWingFold = 0.4f;
constexpr float kStrideSeconds = 0.32f;
/// Going down stairs, the hero is often off the ground for a moment. Only a faster drop is a fall.
constexpr float kFallSpeed = -9;

constexpr std::pair<const char*, Vec3 HeroPose::*> kJoints[] = {
    {"Body", &HeroPose::Body}, {"Head", &HeroPose::Head}, {"ArmL", &HeroPose::ArmL}, {"ArmR", &HeroPose::ArmR},
    {"LegL", &HeroPose::LegL}, {"LegR", &HeroPose::LegR}, {"Tail", &HeroPose::Tail}, {"Scarf", &HeroPose::Scarf},
};

/// The nodes that a pose moves. Not every character has every one.
class Rig {
public:
    Rig(Node& root, const std::string& model) : _figure(root.AddChild("Figure")) {
        Node& parts = Model::AddTo(_figure->AddChild("Parts"), model);
        // Shifts the model down by the height at which the figure node is held. That node's origin
        // then lies at the hero's middle, and turning it tumbles the hero about that point.
        parts.SetLocalPosition(-kAxisY * kMiddle);
        for (size_t i = 0; i < std::size(kJoints); ++i) _joints[i] = parts.FindDescendant(kJoints[i].first);
        _wings = parts.FindDescendant("Wings");
    }

    Node& Figure() const { return *_figure; }

    void Apply(const HeroPose& pose) const {
        // Lowering the middle along with the scale keeps the feet on the ground: at a height scale
        // of 0.9 the middle is at 1.26, and the feet, 1.4 * 0.9 below it, are still at 0.
        _figure->SetLocalPose(kAxisY * (kMiddle * pose.Scale.y + pose.Lift), Euler(pose.Tumble));
        _figure->SetLocalScale(pose.Scale);
        for (size_t i = 0; i < std::size(kJoints); ++i) {
            if (_joints[i]) _joints[i]->SetLocalRotation(Euler(pose.*kJoints[i].second));
        }
        if (_wings) _wings->SetLocalScale({1 - kWingFold * pose.Wings, 1, 1});
    }

    Clip Motion(HeroPose (*pose)(float), float seconds) const {
        // Captures the rig by value, since the one in AddAnimatedHero is gone by the time the clip
        // plays. Dividing by the length gives the pose its 0 to 1.
        return Clip(seconds).Drive([rig = *this, pose, seconds](float time) { rig.Apply(pose(time / seconds)); });
    }

private:
    Handle<Node> _figure, _wings;
    Handle<Node> _joints[std::size(kJoints)];
};

std::function<void()> Burst(Handle<ParticleSystem> particles, int count) {
    return [particles, count] { particles->Emit(count); };
}

AnimatorState::Condition Is(const char* flag, bool value = true) {
    return [flag, value](const Animator& animator) { return animator.GetBool(flag) == value; };
}

bool IsRising(const Animator& animator) { return !animator.GetBool("TouchGround") && animator.GetFloat("YVel") > 0; }

// At a speed of -5 in the air neither this nor IsRising holds, so the run goes on.
bool IsFalling(const Animator& animator) {
    return !animator.GetBool("TouchGround") && animator.GetFloat("YVel") < kFallSpeed;
}

bool IsDoubleJumping(const Animator& animator) { return IsRising(animator) && animator.GetBool("DoubleJump"); }

void AddPlayStates(Animator& animator, const Rig& rig, ParticleSystem& dust, ParticleSystem& stars) {
    const auto impact = [star = Handle(AddImpact(stars.Owner()))] { star->Play("Show"); };
    // Adds the exits shared by the states of a living hero, and returns the state so that more can
    // be chained.
    const auto alive = [&](const char* name, const Clip& clip) -> AnimatorState& {
        return animator.AddState(name, clip)
            .When(Is("IsSquashed"), "Pimlo_Squashed")
            .When(Is("IsDead"), "Pimlo_Dead")
            .When(Is("Plunging"), "Pimlo_Stumble");
    };
    const auto airborne = [&](const char* name, const Clip& clip) -> AnimatorState& {
        return alive(name, clip).When(Is("TouchGround"), "Pimlo_Land");
    };

    Clip run = rig.Motion(HeroPoses::Run, kStrideSeconds).Looping();
    // One puff for each footfall: HeroPoses::Run has no lift at the clip's start and at its half,
    // 0.16 s in.
    run.At(0, Burst(dust, 1)).At(kStrideSeconds / 2, Burst(dust, 1));
    alive("Pimlo_Run", run).When(IsRising, "Pimlo_Jump").When(IsFalling, "Pimlo_Fall").PacedBy("RunSpeed");
    alive("Pimlo_Land", rig.Motion(HeroPoses::Land, 0.1f).At(0, Burst(dust, 12)))
        .When(IsRising, "Pimlo_Jump")
        .Then("Pimlo_Run");
    airborne("Pimlo_Jump", rig.Motion(HeroPoses::Jump, 0.3f).At(0, Burst(dust, 3)))
        .When(IsDoubleJumping, "Pimlo_DoubleJump")
        .Then("Pimlo_Fall");
    airborne("Pimlo_DoubleJump", rig.Motion(HeroPoses::Somersault, 0.42f).At(0, Burst(dust, 6))).Then("Pimlo_Fall");
    airborne("Pimlo_Fall", rig.Motion(HeroPoses::Fall, 0.3f).Looping()).When(IsDoubleJumping, "Pimlo_DoubleJump");

    // Over the edge with nothing to land on: the look sets "Plunging", which the run knows nothing of.
    const auto plunging = [&](const char* name, const Clip& clip) -> AnimatorState& {
        return animator.AddState(name, clip)
            .When(Is("IsDead"), "Pimlo_Dead")
            .When(Is("Plunging", false), "Pimlo_Fall")
            .When(Is("TouchGround"), "Pimlo_Land");
    };
    plunging("Pimlo_Stumble", rig.Motion(HeroPoses::Stumble, 0.3f).At(0, Burst(dust, 14))).Then("Pimlo_Plunge");
    plunging("Pimlo_Plunge", rig.Motion(HeroPoses::Plunge, 0.55f).Looping());

    animator.AddState("Pimlo_Dead", rig.Motion(HeroPoses::Dead, 0.7f).At(0, Burst(stars, 22)).At(0, impact))
        .Then("Pimlo_Tumble");
    // The same motion without the bursts, so that stars and impact come once and not with every
    // turn.
    animator.AddState("Pimlo_Tumble", rig.Motion(HeroPoses::Dead, 0.7f).Looping());
    animator.AddState(
        "Pimlo_Squashed",
        rig.Motion(HeroPoses::Squashed, 0.2f).At(0, Burst(dust, 16)).At(0, Burst(stars, 14)).At(0, impact));
    animator.AddState("Pimlo_Respawn", rig.Motion(HeroPoses::Respawn, 0.6f).At(0, Burst(stars, 16)));
}

void AddScreenStates(Animator& animator, const Rig& rig) {
    const Clip cheer = rig.Motion(HeroPoses::Cheer, 0.9f).Looping();
    animator.AddState("Pimlo_Stand", rig.Motion(HeroPoses::Stand, 4.2f).Looping())
        .When(Is("IsRunning"), "Pimlo_Run")
        .When(Is("Stand", false), "Pimlo_Chosen");
    animator.AddState("Pimlo_Chosen", cheer).When(Is("Stand"), "Pimlo_Stand");
    animator.AddState("Pimlo_Pose", cheer);
    animator.AddState("PimloScreenShot", rig.Motion(HeroPoses::Photo, 1));
    // Pimlo_Stand leaves for Pimlo_Chosen when this flag is false, so it has to start out true.
    animator.SetBool("Stand", true);
}

}  // namespace

Node& AddAnimatedHero(Node& root, const std::string& model) {
    const Rig rig(root, model);
    rig.Apply(HeroPoses::Stand(0));

    ParticleSystem& stars = Particles::Sparkles(root);
    // AddPlayStates hangs the impact on this node too, so both appear at the hero's middle.
    stars.Owner().SetLocalPosition(kAxisY * kMiddle);
    auto& animator = root.Add<Animator>();
    AddScreenStates(animator, rig);
    AddPlayStates(animator, rig, Particles::Dust(root), stars);
    return rig.Figure();
}
