#include "scenes/run/Look.h"

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "game/look/CloudDrift.h"
#include "game/look/MistFollower.h"
#include "game/look/SceneryParticles.h"
#include "game/look/TurnSparkles.h"
#include "game/run/GamePlayScript.h"
#include "scenes/run/Particles.h"
#include "scenes/run/Props.h"
#include "scenes/run/Sceneries.h"

namespace {

// From above and from the right of the view, so that a block shows three tones.
const Vec3 kSunAngles{52, -155, 0};

constexpr float kMistDepth = 13;
/// Behind the hero, old pillars must be lost in it before they are taken away.
constexpr float kMistRise = 4.5f;
/// The share of the view, from its bottom, out of which the track comes.
constexpr float kMistBand = 0.1f;
constexpr int kLavaFrames = 4;

constexpr int kClouds = 16;
constexpr float kCloudCover = 0.2f;
constexpr float kCloudPixel = 0.16f;

constexpr float kHeroShadow = 2.5f;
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

    run.Cam->Mist = {.Material = run.FogMaterial, .Depth = kMistDepth, .Rise = kMistRise, .Band = kMistBand};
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
    material->Misted = false;
    material->Blend = BlendMode::Alpha;

    Node& sky = run.Cam->Owner().AddChild("Clouds");
    for (int i = 0; i < kClouds; ++i) {
        Node& cloud = sky.AddChild("Cloud");
        cloud.SetLocalScale({material->MainTexture->Size() * (i % 2 == 0 ? kCloudPixel : 0.7f * kCloudPixel), 1});
        cloud.Add<MeshRenderer>(Mesh::Quad(), material);
    }
    sky.Add<CloudDrift>();
}

}  // namespace

void DressRun(Node& root, GamePlayScript& run) {
    SetMaterials(run);
    run.BGTemplates = BuildSceneries(root, run.LavaMaterial);
    BuildProps(root, run);
    AddAir(root, run);
    AddWeather(run);
    AddClouds(run);
    Particles::Sparkles(root).Owner().Add<TurnSparkles>().Run = run;
    AddShadow(root, kHeroShadow, [&run]() -> const Node* { return run.MainCharacter; });
    AddShadow(root, kBoulderShadow, [&run]() -> const Node* { return run.BoulderTransform; });
}
