/*
 * Checks three small behaviours of a run, each on nodes built for the purpose. A character's tint
 * must not leak into the material it shares with others, a time zone's ratio is sampled along a
 * line through its centre, and a disabled coin bonus must remove its node.
 */
#include "engine/render/MeshRenderer.h"
#include "game/look/CharacterScript.h"
#include "game/look/CoinBonusBehaviour.h"
#include "game/run/TimeWarpScript.h"
#include "support/Cube.h"
#include "support/EngineTest.h"

namespace {

using RunPiecesTest = EngineTest;

TEST_F(RunPiecesTest, ATintStartsFromTheModelsOwnColoursAndLeavesOtherModelsAlone) {
    const Color fur(0.8f, 0.4f, 1, 1);
    const auto shared = std::make_shared<Material>(Material{.Color = fur});
    Node& model = Scene::Root().AddChild("Model");
    const auto& body = model.AddChild("Body").Add<MeshRenderer>(Cube(), shared);
    const auto& hat = model.AddChild("Hat").Add<MeshRenderer>(Cube(), shared);
    // The hat is hidden before the script is added, and must still take the tint.
    hat.Owner().SetActive(false);

    auto& character = model.Add<CharacterScript>();
    character.SetColor(kBlack);
    character.SetBoost(2);
    // Multiplies the fur and not the black set before: 0.8 * 0.5, 0.4 * 1 and 1 * 0 give (0.4,
    // 0.4, 0). Building on the last tint would stay black.
    character.SetColor({0.5f, 1, 0, 1});

    EXPECT_EQ(body.Materials[0]->Color, Color(0.4f, 0.4f, 0, 1));
    EXPECT_EQ(body.Materials[0]->Boost, 2);
    EXPECT_EQ(hat.Materials[0], body.Materials[0]);
    EXPECT_EQ(shared->Color, fur);
    EXPECT_EQ(shared->Boost, 1);
}

TEST_F(RunPiecesTest, AZoneSlowsTimeTowardItsCentreForAHeroInItsStateOnly) {
    auto& zone = Scene::Root().AddChild("Zone").Add<TimeWarpScript>();
    zone.Owner().SetLocalPosition({0, 0, 10});
    zone.ActiveOnTheGround = true;
    const auto ratioAt = [&](float z) { return zone.TimeRatio({0, 0, z}, true, true, false); };
    EXPECT_EQ(ratioAt(7), 0.5f);
    EXPECT_EQ(ratioAt(6.9f), 1);

    zone.InnerRadius = 1;
    // The ratio runs from 1 at distance 3 to 0.5 at distance 1. A z of 8 or 12 is 2 away, halfway,
    // and gives 0.75.
    for (const auto& [z, ratio] : {std::pair{7.f, 1.f}, {8.f, 0.75f}, {9.f, 0.5f}, {10.f, 0.5f}, {12.f, 0.75f}}) {
        EXPECT_FLOAT_EQ(ratioAt(z), ratio) << z;
    }
    // At the very centre, changing a single flag is enough to leave time at full speed.
    EXPECT_EQ(zone.TimeRatio({0, 0, 10}, false, true, false), 1);
    EXPECT_EQ(zone.TimeRatio({0, 0, 10}, true, false, false), 1);
    EXPECT_EQ(zone.TimeRatio({0, 0, 10}, true, true, true), 1);
}

TEST_F(RunPiecesTest, ACoinBonusTakesItsNodeWithIt) {
    const Handle<Node> effect = Scene::Root().AddChild("Bonus");
    effect->Add<CoinBonusBehaviour>().Disable();
    RunFrames();
    EXPECT_FALSE(effect);
}

}  // namespace
