/*
 * Builds the reward popup: a title, an amount, two buttons and a burst of spinning coins in front
 * of turning rays. The overlay's animator drives the popup through its appear and close clips,
 * calling RewardPopup at the start and end of each, while a second animator on the coins' root is
 * left to Reward3DController. The game view, score card and character selection are taken from
 * GameManager at build time, so they must be set before this runs.
 */
#include "engine/render/Layers.h"
#include "engine/render/Model.h"
#include "framework/sound/SoundsManager.h"
#include "game/GameManager.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/Motions.h"
#include "scenes/screens/Screens.h"
#include "ui/screens/Reward3DController.h"
#include "ui/screens/RewardPopup.h"

using namespace Kit;

namespace {

constexpr float kAppearSeconds = 0.5f;
constexpr float kCloseSeconds = 0.2f;

// Where a coin ends up relative to the centre of the burst, and the scale it grows to.
struct CoinPlace {
    Vec2 Position;
    float Size;
};

// The entry at the centre is the big coin; AddCoinBurst recognises it by its zero position. The
// order also sets who starts first.
constexpr CoinPlace kCoins[] = {{{0, 0}, 84},      {{-312, 132}, 28}, {{318, 150}, 32}, {{-342, -108}, 35},
                                {{330, -120}, 26}, {{-138, 294}, 20}, {{150, 306}, 23}};

/// A big coin with smaller ones that burst out from behind it, all spinning.
Reward3DController& AddCoinBurst(Node& parent) {
    constexpr float kBurstSeconds = 0.45f, kStagger = 0.04f, kTurnSeconds = 2, kFlipSeconds = 0.5f;
    Node& root = Hidden(parent, "Anim3DRoot", At::Centre(0, 132, 0, 0));
    root.Layer = Layers::kCanvasCamera;

    // Seven coins give 0.45 + 7 * 0.04 = 0.73 seconds. The last starts at 0.24 and ends at 0.69,
    // so every track fits.
    Clip burst(kBurstSeconds + kStagger * std::size(kCoins));
    Clip spin = Clip(kTurnSeconds).Looping();
    for (float start = 0; const auto& [position, size] : kCoins) {
        Node& coin = Model::AddTo(root.AddChild("Coin"), "Models/Props/Medal");
        const float end = start + kBurstSeconds;
        burst.Move(coin, {{start, Vec3(0)}, {end, Vec3(position, 0), Ease::OutBack}});
        burst.Scale(coin, {{start, Vec3(0)}, {end, Vec3(size), Ease::OutBack}});
        // The sideways place also sets the starting angle, so the coins do not turn in step: 318
        // gives 159 degrees.
        const Vec3 facing(-10, position.x / 2, 0);
        // The big one only flips now and then, and shows its face in between.
        const float turnFrom = position == Vec2(0) ? kTurnSeconds - kFlipSeconds : 0;
        // The big coin holds still until 1.5 seconds and turns in the last half second, while the
        // others use all 2. A full 360 degrees ends on the starting pose, so the loop has no
        // visible seam.
        spin.Rotate(coin, {{turnFrom, facing}, {kTurnSeconds, facing + Vec3(0, 360, 0)}});
        start += kStagger;
    }

    auto& controller = root.Add<Reward3DController>();
    controller.AnimController = root.Add<Animator>();
    controller.AnimController->AddState("Reward_Appear", burst);
    // The burst drives position and scale and the spin drives rotation only, so the two can run
    // together without overwriting each other.
    controller.AnimController->AddState("Spin", spin, 1);
    return controller;
}

void AddStates(Node& overlay, RewardPopup& popup, Node& content) {
    Clip appear(kAppearSeconds);
    // The content is held at full alpha from the first moment instead of fading in, which also
    // undoes the 0 that an earlier close left behind.
    Fade(appear, content, 1, 1).At(0, [&popup] {
        popup.HideBGUI();
        popup.Animate3DRoot();
        SoundsManager::Instance().PlayGoodWordSound();
    });
    appear.At(kAppearSeconds, [&popup] { popup.OnPopupDisplayed(); });

    Clip close(kCloseSeconds);
    Fade(close, content, 1, 0).At(0, [&popup] {
        popup.Stop3DRoot();
        popup.ShowBGUI();
    });
    // Reported only once the fade has reached 0, so the popup is already invisible when it
    // finishes closing.
    close.At(kCloseSeconds, [&popup] { popup.OnClosedFinished(); });

    auto& animator = overlay.Add<Animator>();
    animator.AddState("RewardPopup_appear", appear).On("Close", "RewardPopup_close");
    // A second "Close" during the fade must not restart it or repeat its callbacks.
    animator.AddState("RewardPopup_close", close).Ignore("Close");
}

}  // namespace

void BuildRewardPopup(Node& overlay, GameManager& game) {
    auto& popup = overlay.Add<RewardPopup>();
    game.RewardPopup = popup;
    popup.GameViewController = game.GameView;
    popup.ScoreCardController = game.ScoreCard;
    popup.PimloSelectorController = game.CharacterSelectionMenu;

    Node& content = Group(overlay, "Content");
    Sheet(content, "Dim", Palette::kDim);
    Image& rays = Icon(content, "rays", At::Centre(0, 132, 0, 0), 12);
    rays.Color = Color(Vec3(Palette::kLilac), 0.8f);
    Spin(rays.Owner(), 14);

    popup.TitleText = Banner(content, "", At::Centre(0, 624, 840, 156));
    // The bounce goes on the text's parent, so that the banner moves along with its words.
    BounceIn(*popup.TitleText->Owner().Parent());
    popup.Anim3DController = AddCoinBurst(content);
    popup.Anim3DRoot = popup.Anim3DController->Owner();
    popup.NumberText = Digits(content, "Amount", At::Centre(0, -252, 900, 210), 14);

    Node& buttons = Group(content, "Buttons", At::Centre(0, -624, 600, 372));
    BounceIn(buttons, 0.2f);
    PushButton(buttons, "OK", At::Top(0, 0, 540, 192), {Hue::Green, "icon_tick", "ok_button"},
               [&popup] { popup.OKButtonclicked(); });
    popup.DoubleButton =
        PushButton(buttons, "Double", At::Bottom(0, 0, 540, 150), {Hue::Purple, "icon_video", "reward_double_button"},
                   [&popup] { popup.DoubleButtonclicked(); })
            .Node;
    AddStates(overlay, popup, content);
}
