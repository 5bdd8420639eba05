/*
 * Presses, drags and releases a finger on button widgets and checks scale, label, material, sound
 * and callbacks along the way. The fixture supplies one button with a face and a label, and each
 * test adds the behaviour it is about. Event helpers run frames themselves, while RunFor gives the
 * animations the time they need to finish.
 */
#include <gmock/gmock.h>

#include "engine/audio/AudioSource.h"
#include "framework/localization/LocalizationManager.h"
#include "support/FrameworkTest.h"
#include "support/ScreenTest.h"
#include "ui/widgets/AnimButtonTexts.h"
#include "ui/widgets/ButtonBehaviour.h"
#include "ui/widgets/ButtonFXScript.h"
#include "ui/widgets/OnOffButton.h"
#include "ui/widgets/OnOffSpriteSwitch.h"
#include "ui/widgets/PopupBase.h"
#include "ui/widgets/ToggleButtonScript.h"

using testing::ElementsAre;

namespace {

// The members build on one another in the order of declaration: the face makes the node, the
// button joins it, and the label becomes its child.
class ButtonWidgetsTest : public ScreenTest<FrameworkTest> {
protected:
    Image& Face = Add<Image>();
    Node& Owner = Face.Owner();
    Button& Target = Owner.Add<Button>();
    Text& Label = AddRect(Owner, {}, {80, 40}).Add<Text>();
};

TEST_F(ButtonWidgetsTest, AButtonShrinksAndItsLabelSinksWhileTheFingerIsOnIt) {
    // A scale other than 1 tells a return to the button's own size from a reset to 1.
    Owner.SetLocalScale(Vec3(2));
    Owner.Add<ButtonBehaviour>().PlayClickSound = false;
    auto& sink = Owner.Add<AnimButtonTexts>();
    sink.TextToAnimate = Label.Transform();
    sink.AnimPoz = {0, -8};
    const auto labelY = [&] { return Label.Owner().LocalPosition().y; };
    RunFrames();

    Down({0, 0});
    RunFor(0.1);
    // The pressed scale is an absolute 0.95, not 95 % of the starting 2, and its z is 0.
    EXPECT_TRUE(Near(Owner.LocalScale(), {0.95f, 0.95f, 0}));
    EXPECT_EQ(labelY(), -8);
    // The button is 100 units wide, so x = 150 is well off it. The label rises as the finger
    // leaves and sinks again when it comes back, with no new press.
    Move({150, 0});
    EXPECT_EQ(labelY(), 0);
    Move({0, 0});
    EXPECT_EQ(labelY(), -8);
    Up({0, 0});
    RunFor(0.1);
    EXPECT_TRUE(Near(Owner.LocalScale(), Vec3(2)));
    EXPECT_EQ(labelY(), 0);
}

TEST_F(ButtonWidgetsTest, AButtonThatIsHiddenUnderTheFingerComesBackAtItsOwnSize) {
    Owner.Add<ButtonBehaviour>().PlayClickSound = false;
    RunFrames();
    // Hides the button once right after the press, with the shrinking barely begun, and once after
    // it has had time to finish.
    for (const double heldSeconds : {0.0, 0.1}) {
        Down({0, 0});
        RunFor(heldSeconds);
        Owner.SetActive(false);
        // The release comes while the button is inactive, so it can't be what restores the size.
        Up({0, 0});
        Owner.SetActive(true);
        RunFor(0.1);
        EXPECT_TRUE(Near(Owner.LocalScale(), Vec3(1)));
    }
}

TEST_F(ButtonWidgetsTest, ALockedButtonGreysAllItsImagesAndIgnoresTheFinger) {
    // The icon is a child of the label, two levels below the button, which shows that the greying
    // goes deeper than direct children.
    auto& icon = AddRect(Label.Owner(), {}, {10, 10}).Add<Image>();
    auto& elsewhere = Add<Image>({150, 0});
    auto& behaviour = Owner.Add<ButtonBehaviour>();
    behaviour.DisabledMaterial = std::make_shared<Material>();
    behaviour.ButtonText = Label;
    behaviour.TargetBtn = Target;
    behaviour.TargetGO = elsewhere.Owner();
    behaviour.AllowGreying = false;

    behaviour.SetInteractable(false);
    EXPECT_EQ(icon.Material, behaviour.DisabledMaterial);
    EXPECT_EQ(Face.Material, behaviour.DisabledMaterial);
    EXPECT_FALSE(elsewhere.Material) << "only the target's own image depends on AllowGreying";
    EXPECT_EQ(Label.Color.a, 0.5f);
    Down({0, 0});
    RunFor(0.1);
    // TargetGO is the node a press would shrink, so its unchanged scale shows that the locked
    // button ignored the finger.
    EXPECT_TRUE(Near(elsewhere.Owner().LocalScale(), Vec3(1)));

    behaviour.SetInteractable(true);
    EXPECT_FALSE(icon.Material);
    // A marker value: a second unlocking that did any work would overwrite the 0.2.
    Label.Color.a = 0.2f;
    behaviour.SetInteractable(true);
    EXPECT_EQ(Label.Color.a, 0.2f) << "no change, so nothing is touched";
}

TEST_F(ButtonWidgetsTest, TheEffectScriptShrinksTheGraphicAndSoundsAtTheClick) {
    Owner.Add<ButtonFXScript>()._soundPathEffect = "";
    const auto isSounding = [] {
        return std::ranges::any_of(Scene::Root().GetAllInChildren<AudioSource>(), &AudioSource::IsPlaying);
    };
    RunFrames();
    Down({0, 0});
    RunFor(0.1);
    EXPECT_TRUE(Near(Owner.LocalScale(), {0.95f, 0.95f, 0}));
    // The press only shrinks the button; the sound has to wait for the release.
    EXPECT_FALSE(isSounding());
    Up({0, 0});
    EXPECT_TRUE(isSounding());
}

// The look and the report are checked apart: the panels swap during the press, the callback fires
// at the release.
TEST_F(ButtonWidgetsTest, ASwitchChangesItsLookAfterThePressAndReportsAtTheReleaseAnywhere) {
    auto& toggle = Owner.Add<OnOffButton>();
    toggle.OnPanel = Owner.AddChild("On");
    toggle.OffPanel = Owner.AddChild("Off");
    std::vector<bool> reports;
    toggle.RegisterActionCallback([&](const std::any& on) { reports.push_back(std::any_cast<bool>(on)); });
    toggle.Initialize(true);

    Down({0, 0});
    EXPECT_TRUE(toggle.OnPanel->IsActive());
    RunFor(0.15);
    EXPECT_TRUE(toggle.OffPanel->IsActive() && !toggle.OnPanel->IsActive());
    // Neither Initialize nor the swap of the panels has called back so far.
    EXPECT_THAT(reports, ElementsAre());
    // This point lies outside the button, and the release still counts.
    Up({150, 150});
    Tap({0, 0});
    // The switch started on, so the first press reports false and the tap turns it on again.
    EXPECT_THAT(reports, ElementsAre(false, true));

    LocalizationManager::Instance().LoadLocalization("en");
    auto& wording = Owner.Add<ToggleButtonScript>();
    wording.CaptionText = Add<LocalizedTextField>();
    wording.SetState(false);
    EXPECT_EQ(wording.CaptionText->Value, "Off");

    auto& sprites = Owner.Add<OnOffSpriteSwitch>();
    sprites.Target = Face;
    sprites.OnSprite = Sprite::Named("icon_star");
    sprites.SetOnSprite();
    EXPECT_EQ(Face.Sprite, sprites.OnSprite);
    sprites.SetOffSprite();
    EXPECT_FALSE(Face.Sprite);
}

TEST_F(ButtonWidgetsTest, ThePopupFlagFollowsTheLastChangeAndOnlyAClosablePopupHearsTheBackKey) {
    struct Popup final : PopupBase {
        void HandleAndroidBackButton() override { ++Backs; }
        int Backs = 0;
    };
    auto& lower = Add<Popup>();
    auto& upper = Add<Popup>();
    // The lower popup stays displayed but can't be closed, so the key must reach the upper one
    // alone, and once.
    lower.IsClosable = false;
    EXPECT_TRUE(PopupBase::APopIsDisplayed());
    Send({.Kind = InputEvent::Type::KeyUp, .Key = Key::Escape});
    RunFrames(3);
    EXPECT_EQ(std::pair(lower.Backs, upper.Backs), std::pair(0, 1));

    upper.Owner().SetActive(false);
    // The lower popup is still active, yet hiding the upper one clears the flag: it records the
    // last change and doesn't count popups.
    EXPECT_FALSE(PopupBase::APopIsDisplayed());
}

}  // namespace
