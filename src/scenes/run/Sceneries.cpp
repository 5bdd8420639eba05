#include "scenes/run/Sceneries.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/scene/Templates.h"
#include "game/run/GamePlayScript.h"
#include "game/track/TrackGeometry.h"
#include "scenes/run/Blocks.h"
#include "scenes/run/Props.h"

namespace {

struct Lighting {
    uint32_t Sky, Ambient, Sun;
    float HeroBoost;
};

struct SceneryArt {
    const char* Folder;
    Lighting Day, Dusk, Night;
};

// Even by night the track stays bright: the hour shows in the sky and in the tint.
// clang-format off
constexpr SceneryArt kSceneries[] = {
    //           sky       ambient   sun       boost
    {"Jungle",  {0x2fa9a4, 0x8c98ac, 0x9c8c68, 1.15f},
                {0x6a5f94, 0x9484a4, 0xb89058, 1.15f},
                {0x103a58, 0x8090c0, 0xa09870, 1.3f}},
    {"Ice",     {0x6cabe6, 0x909cc0, 0x8c8054, 1.15f},
                {0x8a6fc0, 0x988cbc, 0x94805c, 1.2f},
                {0x1d2c68, 0x7884c0, 0x8c8c68, 1.35f}},
    {"Volcano", {0x801c28, 0xa0909c, 0x9c8870, 1.15f},
                {0x59343c, 0xa88890, 0xb88c50, 1.15f},
                {0x2c1236, 0x8c7cb0, 0x94786c, 1.25f}},
    {"Desert",  {0xf0a070, 0x9c90a8, 0x8c8060, 1.15f},
                {0x9c4474, 0x9884a8, 0x9c8858, 1.2f},
                {0x2b2660, 0x8480bc, 0x949070, 1.3f}},
};
// clang-format on

constexpr int kBlockVariants = 3;
constexpr int kPillarVariants = 2;
constexpr int kPeakVariants = 3;
constexpr int kTorchVariants = 2;

// The backdrop stands in haze, so that it never competes with the track.
constexpr float kPillarHaze = 0.2f;
constexpr float kPeakHaze = 0.34f;
constexpr float kTorchHaze = 0.2f;

constexpr float kSpikesTop = 3.34f;

BGAmbiance Ambience(const Lighting& lighting) {
    return {.AmbientColor = Rgb(lighting.Ambient),
            .LightColor = Rgb(lighting.Sun),
            .BGColor = Rgb(lighting.Sky),
            .CharacterBoost = lighting.HeroBoost};
}

Recipe Decor(std::string model, float haze) {
    return [model = std::move(model), haze](Node& node) {
        Model::AddTo(node, model);
        for (MeshRenderer* renderer : node.GetAllInChildren<MeshRenderer>()) renderer->Materials[0]->Haze = haze;
        for (Node* part : node.Children()) {
            if (part->Name.starts_with("Flame")) AddFire(*part);
        }
    };
}

std::vector<Handle<Node>> DecorVariants(const std::string& model, int count, float haze) {
    std::vector<Handle<Node>> variants;
    for (int i = 0; i < count; ++i)
        variants.emplace_back(Templates::Make("Decor", Decor(model + std::to_string(i), haze)));
    return variants;
}

/// The copies of a model share its materials, so the run's own takes the place of the one that the file gave.
void PourLava(const std::string& model, const MaterialPtr& lava) {
    for (Model::Part& part : Model::Load(model)->Parts) {
        if (part.Name == "Lava") part.Materials = {lava};
    }
}

/// What the run needs of a scenery from the start: its lights, and a place for its entrance that keeps its order
/// among the run's nodes.
BGTemplate SceneryLights(Node& root, const SceneryArt& art) {
    BGTemplate scenery{.Entrance = root.AddChild("Entrance"),
                       .Ambiences = {Ambience(art.Day), Ambience(art.Dusk), Ambience(art.Night)}};
    scenery.Entrance->SetActive(false);
    return scenery;
}

void Furnish(BGTemplate& scenery, const SceneryArt& art, const MaterialPtr& lava) {
    const std::string folder = std::string("Models/") + art.Folder + "/";
    PourLava(folder + "Spikes", lava);

    scenery.PillarsTemplate = DecorVariants(folder + "Pillar", kPillarVariants, kPillarHaze);
    scenery.PeaksTemplate = DecorVariants(folder + "Peak", kPeakVariants, kPeakHaze);
    scenery.StairsTemplate = StairsTemplate(folder + "Stairs");
    scenery.SpikeTemplate = FixedBlockTemplate(folder + "Spikes", kSpikesTop);
    scenery.SlowTemplate = FixedBlockTemplate(folder + "Slow", kBlockHeight);
    scenery.TurnBlockTemplate = FixedBlockTemplate(folder + "Turn", kBlockHeight);
    scenery.Torches = DecorVariants(folder + "Torch", kTorchVariants, kTorchHaze);
    Decor(folder + "Entrance", 0)(*scenery.Entrance);
    for (int i = 0; i < kBlockVariants; ++i) {
        scenery.BlockTemplates.emplace_back(BlockTemplate(folder + "Block" + std::to_string(i)));
    }
}

}  // namespace

void BuildSceneries(Node& root, GamePlayScript& run) {
    for (const SceneryArt& art : kSceneries) run.BGTemplates.push_back(SceneryLights(root, art));
    run.FurnishScenery = [lava = run.LavaMaterial](int number, BGTemplate& scenery) {
        Furnish(scenery, kSceneries[number], lava);
    };
}
