#include "scenes/run/Props.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/scene/Templates.h"
#include "game/look/BlobShadow.h"
#include "game/look/OutlineMesh.h"
#include "game/run/GamePlayScript.h"
#include "scenes/run/Particles.h"

namespace {

constexpr float kCoinTurnSeconds = 1.3f;
constexpr float kCoinPopSeconds = 0.4f;
constexpr float kCoinPopRise = 4.5f;
/// Behind the hero's body, from its middle.
constexpr float kCoinPopSetback = 1.5f;
constexpr int kCoinSparkles = 14;
constexpr float kCoinShadow = 1.5f;
constexpr float kShadowStrength = 0.45f;
constexpr float kSawTurnSeconds = 0.45f;
constexpr float kFireBallTurnSeconds = 0.4f;
constexpr float kFireBallRadius = 0.85f;
constexpr float kFlickerSeconds = 0.6f;

const Vec3 kCameraAngles{30, -135, 0};
const Vec3 kFacingCamera{-30, 45, 0};

constexpr float kOutlineThickness = 0.11f;
/// Keeps the outline of one part from showing in slivers through the next.
constexpr float kOutlineSetback = 0.55f;
constexpr uint32_t kOutlineColor = 0x2a1a38;

constexpr float kWarningHeight = 7.2f;
constexpr float kWarningBeatSeconds = 0.5f;
/// Along the track from the hero.
constexpr float kWarningGoneAt = 4;
constexpr float kWarningFadeLength = 8;
constexpr int kLaneArrows = 4;
/// The arrows march this far apart, from the edge of the corner, just over the track.
constexpr float kArrowPitch = 1.9f;
const Vec3 kArrowStart{1.2f, 3.45f, 0};

constexpr float kRippleSeconds = 0.3f;
constexpr float kRippleHover = 0.25f;
constexpr float kImpactSeconds = 0.22f;
constexpr float kImpactSize = 7.5f;
/// Behind the hero, as a share of the star's size.
constexpr float kImpactSetback = 0.12f;

/// The model hangs from a child, so that clips can move it while the run places its parent.
Node& AddLook(Node& node, const std::string& prop) {
    return Model::AddTo(node.AddChild("Look"), "Models/Props/" + prop);
}

Clip Spinning(Node& look, Vec3 axis, float seconds) {
    return Clip(seconds).Looping().Rotate(look, {{0, Vec3(0)}, {seconds, axis * 360.f}});
}

Node& StillTemplate(const std::string& prop) {
    return Templates::Make(prop, [prop](Node& node) { AddLook(node, prop); });
}

/// A copy of the coin's look with materials of its own, drawn this far behind where it is.
Node& SetBackCopy(Node& node, const std::string& prop, float setback) {
    Node& look = AddLook(node, prop);
    for (MeshRenderer* renderer : look.GetAllInChildren<MeshRenderer>()) {
        for (MaterialPtr& material : renderer->Materials) {
            material = std::make_shared<Material>(*material);
            material->Setback = setback;
        }
    }
    return look;
}

void BuildCoin(Node& node) {
    Node& look = AddLook(node, "Coin");
    // The coin that flies off leaves from inside the hero, and must not hide it.
    Node& popped = SetBackCopy(node, "Coin", kCoinPopSetback);
    popped.SetActive(false);
    const Handle sparkles = Particles::Sparkles(node);
    const Clip spin = Spinning(look, kAxisY, kCoinTurnSeconds)
                          .Move(look, {{0, Vec3(0)},
                                       {kCoinTurnSeconds / 2, kAxisY * 0.3f, Ease::InOutSine},
                                       {kCoinTurnSeconds, Vec3(0), Ease::InOutSine}})
                          .Scale(look, {{0, Vec3(1)}})
                          .Show(0, look)
                          .Hide(0, popped);
    const Clip pop = Clip(kCoinPopSeconds)
                         .At(0, [sparkles] { sparkles->Emit(kCoinSparkles); })
                         .Hide(0, look)
                         .Show(0, popped)
                         .Move(popped, {{0, Vec3(0)}, {kCoinPopSeconds, kAxisY * kCoinPopRise, Ease::OutCubic}})
                         .Rotate(popped, {{0, Vec3(0)}, {kCoinPopSeconds, kAxisY * 720.f}})
                         .Scale(popped, {{0, Vec3(0.9f)}, {kCoinPopSeconds, Vec3(0), Ease::InQuad}});

    auto& animator = node.Add<Animator>();
    animator.AddState("Spin", spin).When([](const Animator& self) { return self.GetBool("IsCollected"); }, "Pop");
    animator.AddState("Pop", pop).When([](const Animator& self) { return !self.GetBool("IsCollected"); }, "Spin");
    AddShadow(node, kCoinShadow, [&node, &animator] { return animator.GetBool("IsCollected") ? nullptr : &node; });
}

void BuildSaw(Node& node) {
    node.Add<Animator>().AddState("Spin", Spinning(AddLook(node, "Saw"), kAxisX, kSawTurnSeconds));
    AddOutline(node);
    Particles::Sparks(node);
}

void BuildFireBall(Node& node) {
    // The run flies it at the height of the hero's feet, where half of it would be underground.
    Node& raised = node.AddChild("Raised");
    raised.SetLocalPosition(kAxisY * kFireBallRadius);
    node.Add<Animator>().AddState("Spin", Spinning(AddLook(raised, "FireBall"), kAxisZ, kFireBallTurnSeconds));
    AddOutline(raised);
    Particles::FireTrail(raised);
}

/// Each arrow moves up to the place of the next in one beat. The first grows meanwhile, and the last shrinks.
void AddLaneArrows(Node& warning, Clip& beat) {
    for (int i = 0; i < kLaneArrows; ++i) {
        Node& arrow = AddLook(warning, "FireBallArrow");
        const Vec3 from = kArrowStart + kAxisX * (kArrowPitch * static_cast<float>(i));
        beat.Move(arrow, {{0, from}, {beat.Length(), from + kAxisX * kArrowPitch}});
        beat.Scale(arrow, {{0, Vec3(i > 0)}, {beat.Length(), Vec3(i + 1 < kLaneArrows)}});
    }
}

void BuildWarning(Node& node, const GamePlayScript& run) {
    Node& holder = node.AddChild("Sign");
    holder.SetLocalPosition(kAxisY * kWarningHeight);
    Node& sign = AddLook(holder, "FireBallWarning");
    // Its warning given, it makes way for the hero as the hero comes near, instead of crowding it with the fireball.
    const auto makeWay = [&node, &holder, &run](float) {
        if (!run.MainCharacter) return;
        const Vec3 offset = node.WorldPosition() - run.MainCharacter->WorldPosition();
        const float near = std::abs(offset.x) + std::abs(offset.z);
        holder.SetLocalScale(Vec3(Clamp01((near - kWarningGoneAt) / kWarningFadeLength)));
    };
    // The track turns the warning with its segment, but a sign must face its reader.
    const auto faceCamera = [&node, &sign](float) {
        sign.SetLocalRotation(glm::inverse(node.LocalRotation()) * Euler(kFacingCamera));
    };
    const Curve<Vec3> swell{
        {0, Vec3(1)}, {0.1f, Vec3(1.2f), Ease::OutQuad}, {kWarningBeatSeconds, Vec3(1), Ease::OutQuad}};
    Clip beat = Clip(kWarningBeatSeconds).Looping().Drive(faceCamera).Drive(makeWay).Scale(sign, swell);
    AddLaneArrows(node, beat);
    node.Add<Animator>().AddState("Beat", beat);
}

/// A picture that is hidden but while the state "Show" of the returned animator plays `clip`.
Animator& AddFlash(Node& node, Node& picture, const MaterialPtr& material, Clip clip) {
    material->RenderQueue = Material::kBlendedQueue + 1;
    picture.Add<MeshRenderer>(Mesh::Quad(), material);
    picture.SetActive(false);
    auto& animator = node.Add<Animator>();
    animator.AddState("Idle", Clip().Hide(0, picture));
    animator.AddState("Show", clip.Show(0, picture)).Then("Idle");
    return animator;
}

MaterialPtr Decal(const std::string& texture, const Color& colour) {
    return std::make_shared<Material>(Material{
        .Color = colour, .MainTexture = Texture::Load("Textures/" + texture), .Lit = false, .Blend = BlendMode::Alpha});
}

}  // namespace

void BuildProps(Node& root, GamePlayScript& run) {
    run.BlockRailTemplate = StillTemplate("BlockRail");
    run.StairsRailTemplate = StillTemplate("StairsRail");
    run.CactusTemplate = StillTemplate("Cactus");
    run.CoinTemplate = Templates::Make("Coin", BuildCoin);
    run.SawTemplate = Templates::Make("Saw", BuildSaw);
    run.FireBallWarningTemplate = Templates::Make("FireBallWarning", [&run](Node& node) { BuildWarning(node, run); });
    run.FireBall = root.AddChild("FireBall", BuildFireBall);
    run.FireBall->SetActive(false);
}

void AddFire(Node& node) {
    Node& flame = AddLook(node, "Flame");
    // Held poses, like the frames of a sprite.
    const Curve<Vec3> turns{{0, Vec3(0)},
                            {0.15f, kAxisY * 90.f, Ease::Step},
                            {0.3f, kAxisY * 270.f, Ease::Step},
                            {0.45f, kAxisY * 180.f, Ease::Step}};
    const Curve<Vec3> leaps{{0, Vec3(1)},
                            {0.12f, {0.9f, 1.2f, 0.9f}},
                            {0.27f, {1.05f, 0.85f, 1.05f}},
                            {0.42f, {0.95f, 1.1f, 0.95f}},
                            {kFlickerSeconds, Vec3(1)}};
    node.Add<Animator>().AddState("Flicker", Clip(kFlickerSeconds).Looping().Rotate(flame, turns).Scale(flame, leaps));
    Particles::Cinders(node);
}

void AddShadow(Node& parent, float diameter, std::function<const Node*()> caster) {
    Node& node = parent.AddChild("Shadow");
    auto& shadow = node.Add<BlobShadow>();
    shadow.Caster = std::move(caster);
    shadow.Diameter = diameter;
    shadow.Spot = node.AddChild("Spot");

    Node& disc = shadow.Spot->AddChild("Disc");
    disc.SetLocalRotation(Euler({90, 0, 0}));
    disc.Add<MeshRenderer>(Mesh::Quad(), Decal("shadow", {1, 1, 1, kShadowStrength}));
}

Animator& AddRipple(Node& parent, const Color& colour, float diameter) {
    Node& node = parent.AddChild("Ripple");
    Node& ring = node.AddChild("Ring");
    ring.SetLocalPose(kAxisY * kRippleHover, Euler({90, 0, 0}));
    const MaterialPtr material = Decal("ripple", colour);
    Clip spread(kRippleSeconds);
    spread.Scale(ring, {{0, Vec3(diameter / 3)}, {kRippleSeconds, Vec3(diameter), Ease::OutCubic}});
    spread.Animate(Curve<float>{{0, 1}, {kRippleSeconds, 0, Ease::InQuad}},
                   [material](float alpha) { material->Color.a = alpha; });
    return AddFlash(node, ring, material, spread);
}

Animator& AddImpact(Node& parent) {
    Node& node = parent.AddChild("Impact");
    Node& star = node.AddChild("Star");
    Clip flash(kImpactSeconds);
    flash.Scale(star,
                {{0, Vec3(0.7f * kImpactSize)}, {0.05f, Vec3(kImpactSize)}, {kImpactSeconds, Vec3(0), Ease::InQuad}});
    flash.Drive(
        [&node, &star](float) { star.SetLocalRotation(glm::inverse(node.WorldRotation()) * Euler(kCameraAngles)); });
    const MaterialPtr material = Decal("impact", kWhite);
    material->Setback = kImpactSetback;
    return AddFlash(node, star, material, flash);
}

void AddOutline(Node& node) {
    auto& outline = node.Add<OutlineMesh>();
    outline.Material =
        std::make_shared<Material>(Material{.Color = Rgb(kOutlineColor), .Lit = false, .Setback = kOutlineSetback});
    // Screens show a character at many times its size, and its outline grows with it.
    const float scale = node.WorldScale().y;
    outline.Thickness = kOutlineThickness * (scale > 0 ? scale : 1);
    outline.Init(false);
}
