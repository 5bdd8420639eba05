#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "game/GameManager.h"
#include "game/MenuTransitionsController.h"
#include "game/look/CharacterUIDisplayer.h"
#include "scenes/SoundScene.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/Motions.h"
#include "scenes/screens/Confetti.h"
#include "scenes/screens/PointingHand.h"
#include "scenes/screens/Screens.h"
#include "ui/screens/ScoreCardScript.h"
#include "ui/screens/SpotOfferBar.h"
#include "ui/widgets/AnimateDigits.h"

using namespace Kit;

namespace {

constexpr float kBarWidth = 984, kBarHeight = 264, kBarPitch = 276;
/// The bars share the room between the score and the bottom buttons.
constexpr float kBarsRoom = 852;
/// A bar's button stands at its right end, and all else to the left of that.
constexpr float kButtonRoom = 234;
/// At its left end stands a hero, a price, or a mission's count and time.
constexpr float kDetailRoom = 232;
/// Two screen pixels to each of a digit's at 540 x 960, so that a mission's digits read and every stroke is as thick.
constexpr float kMissionPixel = 4;
/// A mission's time, the wider of its two rows, needs this much more room on the left.
constexpr float kMissionIndent = -16;
/// A bar sets its caption in size 55, which this brings to the size of the other texts.
constexpr float kCaptionZoom = 72.f / 55;

// In the order of SpotOfferTypes.
constexpr const char* kOfferSprites[] = {"offer_noads", "offer_hero", "offer_gift",    "offer_video", "offer_gacha",
                                         "offer_share", "offer_rate", "offer_mission", "offer_video"};

/// The whole bar takes the tap, but only its button sinks and greys.
void AddOfferButton(SpotOfferBar& bar, int index) {
    Button& button =
        TapArea(*bar.ItemsHolder, "Offer" + std::to_string(index), At::Fill(), [&bar] { bar.OfferButtonClicked(); });
    bar.BarButton = button;
    button.TargetGraphic = bar.ButtonImage = Picture(button.Owner(), "Face", "offer_gift", At::Right(48, 6, 168, 168));
    for (const std::string sprite : kOfferSprites) {
        bar.ButtonsUpSprites.push_back(Sprite::Named(sprite));
        bar.ButtonsDownSprites.push_back(Sprite::Named(sprite + "_down"));
    }

    auto& behaviour = button.Owner().Add<ButtonBehaviour>();
    behaviour.TargetBtn = button;
    behaviour.TargetGO = bar.ButtonImage->Owner();
    behaviour.DisabledMaterial = DisabledMaterial();
    bar.BarButtonBehavior = behaviour;
}

Place BarPlace(int index, int shown) {
    const float top = (kBarsRoom - kBarHeight - kBarPitch * static_cast<float>(shown - 1)) / 2;
    return At::Top(0, top + kBarPitch * static_cast<float>(index), kBarWidth, kBarHeight);
}

/// The card offers one to three bars. However many there are, they stand together in the middle of their room,
/// so that a single one does not leave the lower half of the card empty.
void CentreBars(Node& panel, const std::array<Handle<SpotOfferBar>, 3>& bars) {
    const auto follow = [&bars](float) {
        const int shown =
            static_cast<int>(std::ranges::count_if(bars, [](const auto& bar) { return bar->Owner().IsActiveSelf(); }));
        int index = 0;
        for (const Handle<SpotOfferBar>& bar : bars) {
            if (bar->Owner().IsActiveSelf()) Put(bar->Owner(), BarPlace(index++, shown));
        }
    };
    panel.Add<Animator>().AddState("Centre", Clip(1).Looping().Drive(follow));
}

SpotOfferBar& AddBar(Node& list, int index) {
    Node& node = Group(list, "Bar", BarPlace(index, 3));
    auto& bar = node.Add<SpotOfferBar>();
    Node& items = Picture(node, "Items", "panel", At::Fill()).Owner();
    bar.ItemsHolder = items;

    Node& window = Group(items, "Window", At::Fill(30, 36, 30, 30));
    GroupOf(window).Clips = true;
    Image& strip = Picture(window, "Strip", "bar_pattern", At::Centre(0, 17, kBarWidth + 480, kBarHeight));
    strip.Tiled = true;
    bar.BarBGTransform = strip.Transform();

    Node& content = Group(items, "Content", At::Fill(54, 36, kButtonRoom, 30));
    const float captionWidth = (kBarWidth - 54 - kDetailRoom - kButtonRoom) / kCaptionZoom;
    bar.BarText = Label(content, "Caption", "", At::Centre(kDetailRoom / 2, 0, captionWidth, 126));
    bar.BarText->Owner().SetLocalScale(Vec3(kCaptionZoom));
    Image& tick = Icon(content, "icon_tick", At::Centre(kDetailRoom / 2, 0, 0, 0), 10);
    tick.Color = Palette::kLime;
    bar.TickedImg = tick.Owner();
    bar.CoinPrice = Digits(content, "Price", At::Left(-12, 0, kDetailRoom, 72), 4);
    bar.CoinPrice->EndingSprite = Sprite::Named("icon_coin");
    bar.MissionObjectiveDisplay =
        Digits(content, "Objective", At::Left(kMissionIndent, 38, kDetailRoom, 60), kMissionPixel);
    bar.MissionTimerHolder = Group(content, "Timer", At::Left(kMissionIndent, -38, kDetailRoom, 60));
    bar.MissionTimeDisplay = Digits(*bar.MissionTimerHolder, "Time", At::Fill(), kMissionPixel);
    bar.CharacterDisplayHolder = Group(content, "Character", At::BottomLeft(kDetailRoom / 2, 12, 0, 0));

    AddOfferButton(bar, index);
    bar.TutoHand = AddPointingHand(items, "TutoHand", At::Right(96, -126, 0, 0), 7);
    return bar;
}

Node& AddScore(Node& card, ScoreCardScript& script) {
    Node& panel = Group(card, "TopPanel", At::Top(0, 0, 1080, 660));
    SlideIn(panel, {0, 300});
    Image& rays = Icon(panel, "rays", At::Top(0, 372, 0, 0), 8);
    rays.Color = Color(Vec3(Palette::kLilac), 0.55f);
    Spin(rays.Owner(), 24);
    Banner(panel, "scorecard_title", At::Top(0, 72, 600, 156));

    script.ScoreDisplay = Digits(panel, "Score", At::Top(0, 258, 900, 240), 15);
    script.ScoreDisplay->Owner().Add<AnimateDigits>().DigitDisplayer = script.ScoreDisplay;
    script.ScoreSubText = Label(panel, "Best", "", At::Top(0, 516, 900, 120), kTitle.In(Palette::kGold));
    return panel;
}

/// It hides itself when it is over.
Node& AddCelebration(Node& card) {
    constexpr float kSeconds = 2.4f;
    Node& node = Hidden(card, "Celebration", At::Top(0, 378, 0, 0));
    Clip cheer(kSeconds);
    AddConfetti(node, cheer);
    cheer.At(0, [] { SoundsManager::Instance().EndGameSound->Play(); }).Hide(kSeconds, node);
    node.Add<Animator>().AddState("Cheer", cheer);
    return node;
}

Node& AddBottomButtons(Node& parent, ScoreCardScript& script) {
    Node& row = Group(parent, "Buttons", At::Bottom(0, 0, 984, 192));
    SlideIn(row, {0, -240});
    PushButton(row, "Achievements", At::Left(0, 0, 192, 192), {Hue::Purple, "icon_trophy"},
               [&script] { script.OpenPlatformAchievements(); });
    PushButton(row, "Home", At::Centre(0, 0, 540, 192), {Hue::Green, "icon_home", "home_button"},
               [&script] { script.BackToHome(); });
    PushButton(row, "Share", At::Right(0, 0, 192, 192), {Hue::Blue, "icon_share"},
               [&script] { script.ShareScoreCard(true); });
    return row;
}

CharacterUIDisplayer& AddCharacterDisplayer(Node& parent) {
    Node& node = Hidden(parent, "CharacterDisplayer");
    auto& displayer = node.Add<CharacterUIDisplayer>();
    displayer.CharacterRoot = node.AddChild("CharacterRoot");
    displayer.CharacterRoot->SetLocalRotation(Euler({-8, 155, 0}));
    displayer.CharacterRoot->SetLocalScale(Vec3(48));
    return displayer;
}

}  // namespace

void BuildScoreCardScreen(Node& screen, GameManager& game) {
    auto& script = screen.Add<ScoreCardScript>();
    game.ScoreCard = game.MenuController->ScoreCardMenu = script;
    script.CaptureScreenSrc = AddSoundEffect(screen, "shutter");
    script.Background = Sheet(screen, "Background", Palette::kDim).Owner();

    Node& card = Group(screen, "Card", At::Centre(0, -30, 1080, 1716));
    script.TopPanel = AddScore(card, script);
    script.ButtomPanel = Group(card, "BottomPanel", At::Fill(0, 0, 0, 672));
    script.ButtomButtonsHolder = AddBottomButtons(*script.ButtomPanel, script);
    for (int i = 0; i < std::ssize(script.SpotOfferBars); ++i) script.SpotOfferBars[i] = AddBar(*script.ButtomPanel, i);
    CentreBars(*script.ButtomPanel, script.SpotOfferBars);
    script.Celebration = AddCelebration(card);
    script.CharacterDisplayer = AddCharacterDisplayer(screen);
}
