/*
 * Builds the home screen, where a tap nearly anywhere starts a game and separate buttons lead to
 * the hero selector and the options. Taps go directly to HomeMenuController or
 * MenuTransitionsController, while SelectedHero keeps the model on the selector button in step
 * with the saved progress. The loading screen has to be built first, because its title is read
 * here.
 */
#include "game/GameManager.h"
#include "game/LoadingMenu.h"
#include "game/MenuTransitionsController.h"
#include "game/look/CharacterUIDisplayer.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/Motions.h"
#include "scenes/screens/Screens.h"
#include "scenes/screens/Title.h"
#include "ui/screens/HomeMenuController.h"
#include "ui/screens/VersionIndicator.h"
#include "ui/widgets/TextLocalizer.h"

using namespace Kit;

namespace {

// Shared by the buttons in both lower corners, and the size is also the invitation's height, so
// the three line up.
constexpr float kSideButton = 192, kSideMargin = 42;
/// Narrow enough that, swollen by its pulse, it still stands clear of the buttons at either side.
constexpr float kInvitationWidth = 516;

// The prompt starts hidden and is handed to the controller, which both answers call.
Node& AddReplayPrompt(Node& screen, HomeMenuController& home) {
    Node& prompt = Hidden(screen, "TutoPopup");
    Dim(prompt);
    Node& frame = Popup(prompt, {936, 660}, "tuto_replay_title").Frame;
    Caption(frame, "Body", "tuto_replay_body", At::Fill(72, 252, 72, 132));
    PushButton(frame, "No", At::BottomLeft(72, 72, 384, 156), {.Hue = Hue::Blue, .Key = "no_button"},
               [&home] { home.CancelReplayTotorial(); });
    PushButton(frame, "Yes", At::BottomRight(72, 72, 384, 156), {.Key = "yes_button"},
               [&home] { home.ReplayTutorial(); });
    return prompt;
}

/// Puts the selected hero on the button that leads to the selector, and changes it with the selection. An id with no
/// model shows the cat's icon.
class SelectedHero final : public Component {
public:
    // Both handles must be set before the component is first enabled or updated, as Follow uses
    // them without a check.
    Handle<CharacterUIDisplayer> Displayer;
    Handle<Node> Fallback;

private:
    void OnEnable() override { Follow(); }
    void OnUpdate() override { Follow(); }

    // Compares the saved choice with the one last shown and does nothing while they match, so the
    // per-frame call does not set up the model again each time.
    void Follow() {
        const std::string& selected = GameManager::Progress().SelectedCharacter;
        if (selected == _shown) return;
        _shown = selected;
        Displayer->Init(selected);
        // Must come after Init, because the root's active state then tells whether there is a
        // model to show. The icon takes the opposite state, so exactly one of the two is visible.
        Fallback->SetActive(!Displayer->CharacterRoot->IsActiveSelf());
    }

    // The id last passed to the displayer. An id without a model is remembered too, so it is not
    // tried again every frame.
    std::string _shown;
};

void AddCharactersButton(Node& screen, MenuTransitionsController& menus) {
    constexpr float kUnitsPerMetre = 38;
    const ButtonParts button =
        PushButton(screen, "Characters", At::BottomLeft(kSideMargin, 66, kSideButton, kSideButton),
                   {.Hue = Hue::Purple}, [&menus] { menus.GoToSelectCat(); });
    // A zero-size stand near the button's lower edge gives the model its footing, and the root's
    // scale of 38 turns model units into canvas units.
    Node& stand = Group(button.Face, "Hero", At::Bottom(0, 26, 0, 0));
    auto& displayer = stand.Add<CharacterUIDisplayer>();
    displayer.CharacterRoot = stand.AddChild("CharacterRoot");
    displayer.CharacterRoot->SetLocalScale(Vec3(kUnitsPerMetre));
    displayer.CharacterRoot->SetLocalRotation(Euler({-12, 0, 0}) * Yaw(200));
    auto& hero = stand.Add<SelectedHero>();
    hero.Displayer = displayer;
    hero.Fallback = Icon(button.Face, "icon_cat", At::Fill(), 8).Owner();
}

}  // namespace

void BuildHomeScreen(Node& screen, GameManager& game) {
    MenuTransitionsController& menus = *game.MenuController;
    auto& home = screen.Add<HomeMenuController>();
    game.HomeMenu = menus.HomeMenu = home;

    // Comes before the other controls so that they lie above this full-screen area and get their
    // own taps.
    TapArea(screen, "Play", At::Fill(), [&home] { home.StartNewGame(); });
    home.FakeTitleText = AddTitle(screen);
    // The controller holds both titles, its own and the loading screen's, so LoadingMenu and its
    // FakeTitle must be set by now.
    home.FakeTitleTextLoadingScreen = menus.LoadingMenu->FakeTitle;

    // It only looks like a button: a tap anywhere plays.
    Node& invitation =
        Picture(screen, "Invitation", "button_green", At::Bottom(0, 66, kInvitationWidth, kSideButton)).Owner();
    Pulse(invitation, 0.04f, 1.1f);
    const Text& words =
        Caption(invitation, "TapToPlay", "home_tap_to_play", At::Fill(30, 30, 30, 12), kLight.Sized(84));
    home.TapToPlayText = words.Owner().Require<TextLocalizer>();

    AddCharactersButton(screen, menus);
    PushButton(screen, "Options", At::BottomRight(kSideMargin, 66, kSideButton, kSideButton), {Hue::Blue, "icon_gear"},
               [&menus] { menus.GoToOptionsMenu(true); });
    Label(screen, "Version", "", At::Bottom(0, 6, 360, 54), kLight.Sized(36)).Owner().Add<VersionIndicator>();

    // Added last so that its dim sheet and frame cover the buttons and the tap area.
    home.TutoPopup = AddReplayPrompt(screen, home);
}
