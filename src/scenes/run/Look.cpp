#include "scenes/run/Look.h"

#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "game/look/CloudDrift.h"
#include "game/look/CornerCue.h"
#include "game/look/FallWatch.h"
#include "game/look/HeroStandOut.h"
#include "game/look/MistFollower.h"
#include "game/look/SceneryParticles.h"
#include "game/look/TurnSparkles.h"
#include "game/look/ViewFraming.h"
#include "game/run/GamePlayScript.h"
#include "scenes/run/Particles.h"
#include "scenes/run/Props.h"
#include "scenes/run/Sceneries.h"

namespace {

// From above and from the right of the view, so that a block shows three tones.
const Vec3 kSunAngles{52, -155, 0};

constexpr float kMistDepth = 13;
constexpr float kMistRise = 2.5f;
/// The camera stands 21 before the hero, and old track is taken away from about 42 behind it.
constexpr float kMistHorizon = 62;
constexpr float kMistHorizonFade = 15;
/// The share of the view, from its bottom, out of which the track comes.
constexpr float kMistBand = 0.1f;
constexpr int kLavaFrames = 4;

constexpr int kClouds = 16;
constexpr float kCloudCover = 0.33f;
constexpr float kCloudPixel = 0.16f;

constexpr float kTurnRipple = 6;
/// The corner's bright frame: how wide its bars are on the tile's top, and how far they reach down its sides.
constexpr float kCueDepth = 0.5f;
constexpr float kCueSide = 1.f;
constexpr float kHeroShadow = 2.3f;
constexpr float kBoulderShadow = 3.6f;

MaterialPtr Textured(const std::string& name) {
    return std::make_shared<Material>(Material{.Name = name, .MainTexture = Texture::Load("Textures/" + name)});
}

void SetMaterials(GamePlayScript& run) {
    run.InactiveTileMat = Textured("tile_off");
    run.ActiveTileMat = Textured("tile_on");
    run.FogMaterial = std::make_shared<Material>(Material{.Name = "Fog"});
    run.LavaMaterial = Textured("lava_0");
    for (int frame = 0; frame < kLavaFrames; ++frame) {
        run.LavaPalettes.push_back(Texture::Load("Textures/lava_" + std::to_string(frame)));
    }
}

void AddAir(Node& root, GamePlayScript& run) {
    Node& sun = root.AddChild("Sun");
    sun.SetLocalRotation(Euler(kSunAngles));
    run.DirectionalLight = sun.Add<Light>();

    run.Cam->Mist = {.Material = run.FogMaterial,
                     .Depth = kMistDepth,
                     .Rise = kMistRise,
                     .Band = kMistBand,
                     .Horizon = kMistHorizon,
                     .HorizonFade = kMistHorizonFade};
    root.AddChild("Mist").Add<MistFollower>().Run = run;
}

void AddWeather(GamePlayScript& run) {
    Node& view = run.Cam->Owner();
    run.SnowParticles = Particles::Snow(view);
    run.FireParticles = Particles::Embers(view);
    Particles::Leaves(view).Owner().Add<SceneryParticles>(run, Scenery::kJungle);
    Particles::Sand(view).Owner().Add<SceneryParticles>(run, Scenery::kDesert);
}

void AddClouds(GamePlayScript& run) {
    const MaterialPtr material = Textured("cloud");
    material->Color.a = kCloudCover;
    material->Blend = BlendMode::Alpha;
    // Sorted by distance among the shadows, the clouds would take several draw calls.
    material->RenderQueue = Material::kBlendedQueue - 1;

    Node& sky = run.Cam->Owner().AddChild("Clouds");
    for (int i = 0; i < kClouds; ++i) {
        Node& cloud = sky.AddChild("Cloud");
        cloud.SetLocalScale({material->MainTexture->Size() * (i % 2 == 0 ? kCloudPixel : 0.7f * kCloudPixel), 1});
        cloud.Add<MeshRenderer>(Mesh::Quad(), material);
    }
    sky.Add<CloudDrift>();
}

void AddTurnSparkles(Node& root, GamePlayScript& run) {
    Node& node = Particles::Sparkles(root).Owner();
    auto& sparkles = node.Add<TurnSparkles>();
    sparkles.Run = run;
    sparkles.Ripple = AddRipple(node, Rgb(0xfffbd8), kTurnRipple);
}

// Bars along the tile's four top edges and down its two sides that face the view, which show below the hero and
// on either side of it: a bright frame on a tile that is otherwise as dark as its neighbours.
void AddCornerCue(Node& root, GamePlayScript& run) {
    struct Bar {
        Vec3 Centre;
        float Yaw;
        bool Upright;
    };
    constexpr float kEdge = kBlockLength / 2;
    // clang-format off
    const Bar bars[] = {
        {{kEdge,  0, 0},      0,   false}, {{-kEdge, 0, 0}, 0,  false},
        {{0,      0, kEdge},  90,  false}, {{0, 0, -kEdge}, 90, false},
        {{kEdge + kCueDepth / 2, -kCueSide / 2, 0}, -90, true},
        {{0, -kCueSide / 2, kEdge + kCueDepth / 2}, 180, true},
    };
    // clang-format on

    auto& cue = root.AddChild("CornerCue").Add<CornerCue>();
    cue.Run = run;
    cue.Glow = cue.Owner().AddChild("Glow");
    const auto material = std::make_shared<Material>(Material{.Name = "CornerCue", .Lit = false, .Misted = false});
    for (const Bar& bar : bars) {
        Node& node = cue.Glow->AddChild("Bar");
        // A quad faces -Z: upright ones turn to face the view, flat ones to face up along their edge.
        const Vec3 turn = bar.Upright ? Vec3(0, bar.Yaw, 0) : Vec3(90, bar.Yaw + 90, 0);
        node.SetLocalPose(bar.Centre, Euler(turn));
        node.SetLocalScale(bar.Upright ? Vec3(kBlockLength + kCueDepth, kCueSide, 1)
                                       : Vec3(kBlockLength + kCueDepth, kCueDepth, 1));
        node.Add<MeshRenderer>(Mesh::Quad(), material);
    }
    cue.Glow->SetActive(false);
}

}  // namespace

void DressRun(Node& root, GamePlayScript& run) {
    SetMaterials(run);
    BuildSceneries(root, run);
    BuildProps(root, run);
    AddAir(root, run);
    AddWeather(run);
    AddClouds(run);
    AddTurnSparkles(root, run);
    AddCornerCue(root, run);
    root.AddChild("HeroStandOut").Add<HeroStandOut>().Run = run;
    auto& framing = root.AddChild("ViewFraming").Add<ViewFraming>();
    framing.Run = run;
    framing.Shift = run.CameraLook->Parent();
    auto& fall = root.AddChild("FallWatch").Add<FallWatch>();
    fall.Run = run;
    fall.ViewShift = run.CameraLook;
    AddShadow(root, kHeroShadow, [&run]() -> const Node* { return run.MainCharacter; });
    AddShadow(root, kBoulderShadow, [&run]() -> const Node* { return run.BoulderTransform; });
}
