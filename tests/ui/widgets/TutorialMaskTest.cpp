/*
 * Checks the mask that darkens the screen around a target and shows hands and a hint there. The
 * fixture wires up by hand the panels, anchors and texts that the mask works on, and registers the
 * hand templates it creates by name. The tests then show and hide the mask, let time pass, and
 * compare positions, pixels and which nodes are alive.
 */
#include "engine/scene/Templates.h"
#include "framework/localization/LocalizationManager.h"
#include "support/FrameworkTest.h"
#include "support/ScreenTest.h"
#include "ui/widgets/TutorialMask.h"

namespace {

using Position = TutorialMask::HintTextPosition;

/// The mask's own space starts at the screen's bottom left.
class TutorialMaskTest : public ScreenTest<FrameworkTest> {
protected:
    TutorialMaskTest() {
        LocalizationManager::Instance().LoadLocalization("en");
        for (const char* name : {"Tutorial/ClickTuto", "Tutorial/SwipeTuto"}) {
            Templates::Register(name, [](Node& node) {
                node.Add<Image>().Sprite = Sprite::Named("hand");
                RectTransform::Of(node).SizeDelta = {48, 64};
            });
        }
        Target.Pivot = {0, 0};
        // The scale doubles the target to 100 by 60 on screen, so the mask has to measure the
        // scaled size.
        Target.Owner().SetLocalScale(Vec3(2));

        Node& node = Mask.Owner();
        // The mask starts hidden, and showing it has to activate its node.
        node.SetActive(false);
        RectTransform::Of(node).Pivot = {0, 0};
        for (auto* panel :
             {&Mask._topPanel, &Mask._bottomPanel, &Mask._leftPanel, &Mask._rightPanel, &Mask._maskedPanel}) {
            *panel = AddRect(node, {}, {}).Add<Image>().Transform();
        }
        Mask._bottomPanel->Pivot = {0.5f, 0};
        Mask._clickTutoAnchor = AddRect(Mask._maskedPanel->Owner(), {}, {});
        Mask._swipeTutoAnchor = AddRect(Mask._maskedPanel->Owner(), {}, {});
        Mask._hintText = AddRect(Mask._maskedPanel->Owner(), {0, 70}, {300, 60}).Add<LocalizedTextField>();
        Mask._floatingHintText = AddRect(node, {}, {300, 60}).Add<LocalizedTextField>();
    }

    // The members are created in this order, which places the mask after the backdrop and the
    // target and so draws it over them.
    Image& Backdrop = Add<Image>({}, Vec2(kSide));
    RectTransform& Target = Add<Image>({-40, -20}, {50, 30}).Transform();
    TutorialMask& Mask = Add<TutorialMask>(Vec2(-kSide / 2), Vec2(kSide));
};

TEST_F(TutorialMaskTest, FitsItsTargetAndFadesInWithAHandAfterItsDelay) {
    Backdrop.Color = Rgb(0x40c0c0);
    Mask.ShowTutoMaskWithClick(Target, {"ok_button"}, {10, -20}, {.Delay = 0.5f, .Duration = 1, .Alpha = 0.5f});
    // The hole is the scaled target with 5 added on each side. The target's middle lies at (10,
    // 10) from the screen's middle, or (210, 210) in the mask's space.
    EXPECT_EQ(Mask._maskedPanel->Size(), Vec2(110, 70));
    EXPECT_EQ(Mask._maskedPanel->PositionInParent(), Vec2(210, 210));
    // The left panel spans 210 - 55 = 155. The hole's lower edge is at 210 - 35 = 175, and the
    // bottom panel is 2 higher than that.
    EXPECT_EQ(Mask._leftPanel->Size(), Vec2(155, 2));
    EXPECT_EQ(Mask._bottomPanel->Size(), Vec2(110, 177));
    RunFor(0.4);
    EXPECT_FALSE(Mask.IsActive() || Mask.GetClickHand(0));

    // In total 1.6 seconds have passed, more than the delay of 0.5 and the fade of 1. Black at
    // half strength turns 40c0c0 into 206060.
    RunFor(1.2);
    EXPECT_TRUE(Shows(At(Exhibit(Shoot(), "tutorial-mask"), 0, -150), 0x206060));
    EXPECT_TRUE(Mask._hintText->IsLive() && Mask._hintText->Value == "OK" && !Mask._floatingHintText->IsLive());
    // An index past the last hand still yields a hand.
    const Handle<Node> hand = Mask.GetClickHand(5);
    EXPECT_TRUE(Near(hand->LocalPosition(), {10, -20, 0}));
    EXPECT_EQ(hand->LocalRotation(), kNoRotation);
    // Counted from the hole's middle at 210, this hand sits 60 above the screen's bottom while
    // being 64 tall, so it is turned.
    EXPECT_EQ(Mask.AddHand({0, -150}).LocalRotation(), Euler({0, 0, 115})) << "it would hang off the screen";

    Mask.HideMask(0.5f, 0);
    RunFor(0.6);
    EXPECT_FALSE(hand || Mask.MaskEnabled() || Mask.Owner().IsActive());
}

TEST_F(TutorialMaskTest, PlacesAFloatingHintAndSurvivesBeingShownWhileItFadesOut) {
    for (const auto& [position, y] : {std::pair(Position::Top, -55.f),
                                      {Position::Bottom, 35.f},
                                      {Position::Middle, 5.f},
                                      {Position::Relative, 15.f}}) {
        // From the second pass on, the mask is still up when it is told to hide and at once to
        // show again. The end of the old fade must not switch off the new showing.
        Mask.HideMask(0.1f, 0);
        Mask.ShowTutoMaskWithSwipe(Target, {"ok_button", position, 5}, {.Duration = 0.1f, .Alpha = 1});
        RunFor(0.3);
        // The hint's own offset of 5 is part of each height. Middle gives just 5, and Relative
        // adds it to the target's middle at 10.
        EXPECT_EQ(Mask._floatingHintText->Transform().AnchoredPosition(), Vec2(480, y));
        EXPECT_TRUE(Mask._floatingHintText->IsLive() && !Mask._hintText->IsLive());
        // The hand of the pass before must be gone, or the count would grow.
        EXPECT_EQ(Mask._swipeTutoAnchor->ChildCount(), 1u);
    }
}

}  // namespace
