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
constexpr int kCoinSparkles = 12;
constexpr float kCoinShadow = 1.5f;
constexpr float kShadowStrength = 0.45f;
constexpr float kSawTurnSeconds = 0.45f;
constexpr float kFireBallTurnSeconds = 0.4f;
constexpr float kFireBallRadius = 0.85f;
constexpr float kFlickerSeconds = 0.6f;

constexpr float kOutlineThickness = 0.11f;
constexpr uint32_t kOutlineColor = 0x2a1a38;

constexpr float kWarningHeight = 7.2f;
constexpr float kWarningBeatSeconds = 0.5f;
const Vec3 kFacingCamera{-30, 45, 0};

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

void BuildCoin(Node& node) {
    Node& look = AddLook(node, "Coin");
    const Handle sparkles = Particles::Sparkles(node);
    const Clip spin = Spinning(look, kAxisY, kCoinTurnSeconds)
                          .Move(look, {{0, Vec3(0)},
                                       {kCoinTurnSeconds / 2, kAxisY * 0.3f, Ease::InOutSine},
                                       {kCoinTurnSeconds, Vec3(0), Ease::InOutSine}})
                          .Scale(look, {{0, Vec3(1)}});
    const Clip pop =
        Clip(kCoinPopSeconds)
            .At(0, [sparkles] { sparkles->Emit(kCoinSparkles); })
            .Move(look, {{0, Vec3(0)}, {kCoinPopSeconds, kAxisY * 3.5f, Ease::OutCubic}})
            .Rotate(look, {{0, Vec3(0)}, {kCoinPopSeconds, kAxisY * 720.f}})
            .Scale(look, {{0, Vec3(1)}, {0.12f, Vec3(1.4f), Ease::OutQuad}, {kCoinPopSeconds, Vec3(0), Ease::InQuad}});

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

void BuildWarning(Node& node) {
    Node& sign = AddLook(node, "FireBallWarning");
    sign.SetLocalPosition(kAxisY * kWarningHeight);
    // The track turns the warning with its segment, but a sign must face its reader.
    const auto faceCamera = [&node, &sign](float) {
        sign.SetLocalRotation(glm::inverse(node.LocalRotation()) * Euler(kFacingCamera));
    };
    const Curve<Vec3> beat{
        {0, Vec3(1)}, {0.1f, Vec3(1.2f), Ease::OutQuad}, {kWarningBeatSeconds, Vec3(1), Ease::OutQuad}};
    node.Add<Animator>().AddState("Beat", Clip(kWarningBeatSeconds).Looping().Drive(faceCamera).Scale(sign, beat));
}

}  // namespace

void BuildProps(Node& root, GamePlayScript& run) {
    run.BlockRailTemplate = StillTemplate("BlockRail");
    run.StairsRailTemplate = StillTemplate("StairsRail");
    run.CactusTemplate = StillTemplate("Cactus");
    run.CoinTemplate = Templates::Make("Coin", BuildCoin);
    run.SawTemplate = Templates::Make("Saw", BuildSaw);
    run.FireBallWarningTemplate = Templates::Make("FireBallWarning", BuildWarning);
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

    const Material material{.Color = {1, 1, 1, kShadowStrength},
                            .MainTexture = Texture::Load("Textures/shadow"),
                            .Lit = false,
                            .Blend = BlendMode::Alpha};
    Node& disc = shadow.Spot->AddChild("Disc");
    disc.SetLocalRotation(Euler({90, 0, 0}));
    disc.Add<MeshRenderer>(Mesh::Quad(), std::make_shared<Material>(material));
}

void AddOutline(Node& node) {
    auto& outline = node.Add<OutlineMesh>();
    outline.Material = std::make_shared<Material>(Material{.Color = Rgb(kOutlineColor), .Lit = false});
    // Screens show a character at many times its size, and its outline grows with it.
    const float scale = node.WorldScale().y;
    outline.Thickness = kOutlineThickness * (scale > 0 ? scale : 1);
    outline.Init(false);
}
