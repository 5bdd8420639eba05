#include "scenes/run/Look.h"

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "game/look/BlobShadow.h"
#include "game/look/MistFollower.h"
#include "game/look/SceneryParticles.h"
#include "game/run/GamePlayScript.h"
#include "scenes/run/Particles.h"
#include "scenes/run/Props.h"
#include "scenes/run/Sceneries.h"

namespace {

// From above and from the right of the view, so that a block shows three tones.
const Vec3 kSunAngles{52, -155, 0};

constexpr float kMistDepth = 13;
/// The share of the view, from its bottom, in which new track appears unseen.
constexpr float kMistBand = 0.1f;
constexpr int kLavaFrames = 4;

constexpr float kShadowStrength = 0.38f;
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

    run.Cam->Mist = {.Material = run.FogMaterial, .Depth = kMistDepth, .Band = kMistBand};
    root.AddChild("Mist").Add<MistFollower>().Run = run;
}

void AddWeather(GamePlayScript& run) {
    Node& view = run.Cam->Owner();
    run.SnowParticles = Particles::Snow(view);
    run.FireParticles = Particles::Embers(view);
    Particles::Leaves(view).Owner().Add<SceneryParticles>(run, Scenery::kJungle);
    Particles::Sand(view).Owner().Add<SceneryParticles>(run, Scenery::kDesert);
}

void AddShadow(Node& root, const MaterialPtr& material, float diameter, std::function<const Node*()> caster) {
    Node& node = root.AddChild("Shadow");
    auto& shadow = node.Add<BlobShadow>();
    shadow.Caster = std::move(caster);
    shadow.Diameter = diameter;
    shadow.Spot = node.AddChild("Spot");

    Node& disc = shadow.Spot->AddChild("Disc");
    disc.SetLocalRotation(Euler({90, 0, 0}));
    disc.Add<MeshRenderer>(Mesh::Quad(), material);
}

void AddShadows(Node& root, GamePlayScript& run) {
    const MaterialPtr material = Textured("shadow");
    material->Color.a = kShadowStrength;
    material->Lit = false;
    material->Blend = BlendMode::Alpha;
    AddShadow(root, material, kHeroShadow, [&run]() -> const Node* { return run.MainCharacter; });
    AddShadow(root, material, kBoulderShadow, [&run]() -> const Node* { return run.BoulderTransform; });
}

}  // namespace

void DressRun(Node& root, GamePlayScript& run) {
    SetMaterials(run);
    run.BGTemplates = BuildSceneries(root, run.LavaMaterial);
    BuildProps(root, run);
    AddAir(root, run);
    AddWeather(run);
    AddShadows(root, run);
}
