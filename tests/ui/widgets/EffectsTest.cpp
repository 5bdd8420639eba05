/*
 * Plays small visual effects for set times and checks them halfway and at the end, by component
 * state and, for those that draw, by pixels of a screenshot. Each test builds its nodes on the
 * fixture's canvas and moves time on with RunFor. Pictures that pass through Exhibit can also be
 * saved for viewing.
 */
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Templates.h"
#include "support/Cube.h"
#include "support/FrameworkTest.h"
#include "support/ScreenTest.h"
#include "ui/widgets/effects/BlingScript.h"
#include "ui/widgets/effects/CrossFaderResetter.h"
#include "ui/widgets/effects/FadingScript.h"
#include "ui/widgets/effects/FitImageOnScreen.h"
#include "ui/widgets/effects/Flash.h"
#include "ui/widgets/effects/RenderingHint.h"
#include "ui/widgets/effects/SingleTouch.h"
#include "ui/widgets/effects/TimeBonusController.h"
#include "ui/widgets/effects/UIParticles.h"

namespace {

using EffectsTest = ScreenTest<FrameworkTest>;

TEST_F(EffectsTest, ASparkleWaitsAndThenSwellsAtOnceWhenOverdue) {
    auto& image = Add<Image>();
    image.Sprite = Sprite::Named("sparkle");
    Node& sparkle = image.Owner();
    sparkle.Add<BlingScript>();
    RunFor(0.44);
    EXPECT_EQ(sparkle.LocalScale().x, 0);

    sparkle.SetActive(false);
    // The wait runs out while the sparkle is hidden, so it must swell as soon as it is shown
    // again.
    RunFor(7);
    sparkle.SetActive(true);
    RunFor(0.15);
    EXPECT_GE(sparkle.LocalScale().x, 0.49f);
    EXPECT_GT(CountPixels(Exhibit(Shoot(), "bling"), 0xffffff), 50);
    // By now 0.455 seconds have passed since it was shown, and the sparkle has shrunk to almost
    // nothing.
    RunFor(0.305);
    EXPECT_LT(sparkle.LocalScale().x, 0.01f);
}

TEST_F(EffectsTest, AFadeReplacesTheLastOneAndHidesAtItsEnd) {
    auto& image = Add<Image>();
    auto& fader = image.Owner().Add<FadingScript>();
    int ended = 0;
    // The two callbacks add different amounts, so an end value of 1 proves that the replaced fade
    // never reported; it would have added 10.
    fader.FadeTo(Rgb(0x0000ff), 0.5f, true, [&] { ended += 10; });
    fader.FadeFromTo(
        Rgb(0xff0000), Rgb(0x00ff00), 1, [&] { ++ended; }, true);
    RunFor(0.5);
    // Halfway from red to green, both channels stand at about 0x80.
    EXPECT_TRUE(Shows(At(Exhibit(Shoot(), "fade"), 0, 0), 0x808000));
    RunFor(0.6);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(image.Owner().IsActive());

    fader.Flash(kBlack, kWhite, 0.2f, 0.4f);
    // The colour takes 0.2 seconds to reach black and 0.4 to return to white. After 0.4 it is
    // halfway back, at 0.5.
    RunFor(0.4);
    EXPECT_NEAR(image.Color.r, 0.5f, 0.05f) << "on its way back";
    RunFor(0.3);
    EXPECT_EQ(image.Color, kWhite);
    EXPECT_FALSE(image.Owner().IsActive());
}

TEST_F(EffectsTest, AFaderTakesATextAfterItsDelayAndWarnsWithoutAGraphic) {
    auto& text = Add<Text>();
    auto& fader = text.Owner().Add<FadingScript>();
    fader.LaunchFadeInOnStart = true;
    // One second of delay and one of fading: at 1.5 seconds the text is half faded in.
    fader.DelayOfFadeInAtStart = fader.FadeInAtStartDuration = 1;
    RunFor(1.5);
    EXPECT_NEAR(text.Color.a, 0.5f, 0.05f);

    auto& idle = Add<FadingScript>();
    idle.FadeTo(kWhite, 0, true);
    RunFrames(2);
    // The fade was asked to hide its node at the end, but without a graphic it leaves the node
    // active and warns once, not on each frame.
    EXPECT_TRUE(idle.Owner().IsActive());
    EXPECT_EQ(TakeLogged("No component found to fade or flash"), 1);
}

TEST_F(EffectsTest, TheFlashIsFaintYellowAndSoonOver) {
    auto& flash = Add<Image>().Owner().Add<Flash>();
    RunFrames();
    flash.FlashNow();
    // 0x26 is 38 of 255, about 15 % of full yellow, seen over the black background.
    EXPECT_TRUE(Shows(At(Exhibit(Shoot(), "flash"), 0, 0), 0x262600));
    RunFor(0.1);
    EXPECT_TRUE(Shows(At(Shoot(), 0, 0), 0x000000));
}

TEST_F(EffectsTest, ParticlesTakeTurnsAmongTheirTemplatesAndAreReused) {
    auto& emitter = Add<UIParticles>({}, {300, 200});
    for (const char* sprite : {"icon_star", "icon_heart"}) {
        emitter.ParticleObjects.emplace_back(Templates::Make(sprite, [sprite](Node& node) {
            node.Add<Image>().Sprite = Sprite::Named(sprite);
            RectTransform::Of(node).SizeDelta = Vec2(48);
        }));
    }
    const Node& node = emitter.Owner();
    RunFor(1);
    EXPECT_EQ(node.ChildCount(), 0u);

    emitter.IsEmitting = true;
    RunFrames();
    ASSERT_EQ(node.ChildCount(), 1u);
    // The first particle comes from the second template in the list.
    EXPECT_EQ(node.Child(0).Name, "icon_heart");
    const float birthY = node.Child(0).LocalPosition().y;
    RunFor(0.5);
    // 7.5 units in half a second is an average climb of 15 units per second.
    EXPECT_NEAR(node.Child(0).LocalPosition().y - birthY, 7.5f, 1);

    RunFor(5);
    // After 5.5 seconds of emitting, finished particles must have been used again, or the children
    // would keep piling up.
    EXPECT_LE(node.ChildCount(), 8u);
    // Counts black pixels: fewer than 158000 of the 160000 means that more than 2000 show a
    // particle.
    EXPECT_LT(CountPixels(Exhibit(Shoot(), "ui-particles"), 0), kSide * kSide - 2000);
}

TEST_F(EffectsTest, PanelsAreResetAndFittedToTheScreen) {
    Node& panel = Add<CrossFaderResetter>({10, 20}).Owner();
    panel.SetLocalPosition({99, 99, 0});
    // Hiding the panel is what puts it back where it was first placed.
    panel.SetActive(false);
    EXPECT_TRUE(Near(panel.LocalPosition(), {10, 20, 0}));

    // The next ScreenTest fixture sets the screen back to 400 by 400 in its constructor.
    Screen::Instance() = {900, 1950};
    EXPECT_TRUE(Near(Add<FitImageOnScreen>().Owner().LocalScale(), Vec3(0.8205f)));
}

TEST_F(EffectsTest, ABonusLabelHidesItselfAndASecondFingerIsSwitchedOff) {
    auto& bonus = Add<TimeBonusController>();
    Add<SingleTouch>();
    RunFrames();
    bonus.Disable();
    EXPECT_FALSE(bonus.Owner().IsActive());
    EXPECT_FALSE(Host::Instance().MultiTouch);
}

TEST_F(EffectsTest, ARenderingHintReachesOneLevelAndLeavesSharedMaterialsAlone) {
    const auto shared = std::make_shared<Material>();
    std::vector<MeshRenderer*> levels;
    // Builds a chain in which each mesh is the child of the one before, all starting with the same
    // material.
    for (Node* node = &Root; levels.size() < 3; node = &levels.back()->Owner()) {
        levels.push_back(&node->AddChild("Mesh").Add<MeshRenderer>(Cube(), shared));
    }
    levels[0]->Owner().Add<RenderingHint>().renderingOrder = 5;
    RunFrames();
    EXPECT_EQ(levels[0]->Materials[0]->Queue(), 2005);
    EXPECT_EQ(levels[1]->Materials[0]->Queue(), 2005);
    // The third mesh keeps the queue of 2000. As all three began with one material, the first two
    // must have received their own before the 5 was added.
    EXPECT_EQ(levels[2]->Materials[0]->Queue(), 2000);
}

}  // namespace
