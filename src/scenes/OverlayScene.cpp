/*
 * Builds the overlay canvas with its background, loading animations and popups, and hands the
 * canvas or the popup scripts references to the parts they drive. Each popup starts hidden, with a
 * sound that plays when it is shown. Most take their frame from one shared layout and send their
 * clicks to handlers of the canvas. The message popup differs: it sits on a canvas layer of its
 * own, and two small components there adjust its buttons and its veil while it is open.
 */
#include "scenes/OverlayScene.h"

#include "cash/PaymentPanel.h"
#include "engine/input/BackKeyCatcher.h"
#include "engine/ui/Canvas.h"
#include "scenes/SoundScene.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/Motions.h"
#include "sdk/overlay/CanvasPopups.h"
#include "sdk/overlay/MessagePopup.h"
#include "sdk/overlay/UpdatePopup.h"

using namespace Kit;

namespace {

constexpr float kWidth = 936;
constexpr float kMargin = 72;
constexpr float kButtonHeight = 156;
constexpr float kHalfButtonWidth = 378;
// Two half buttons fill the frame exactly: each reaches from 18 to 396 units off the centre, which
// leaves 36 between them and 936 / 2 - 396 = 72, the margin, at the sides.
constexpr float kHalfButtonOffset = 207;
constexpr int kStarCount = 5;

const Place kWideButton = At::Bottom(0, kMargin, 600, kButtonHeight);
const Place kLeftButton = At::Bottom(-kHalfButtonOffset, kMargin, kHalfButtonWidth, kButtonHeight);
const Place kRightButton = At::Bottom(kHalfButtonOffset, kMargin, kHalfButtonWidth, kButtonHeight);

// The function keeps a plain pointer to the canvas, so the canvas must outlive the buttons that
// hold it.
std::function<void()> Calls(VelmoraCanvas& canvas, void (VelmoraCanvas::*handler)()) {
    return std::bind_front(handler, &canvas);
}

template <class Script>
Script& AddPopup(Node& overlay, std::string name) {
    // The root is hidden before anything is added to it, so the sound waits for the popup to be
    // shown and then plays each time.
    Node& root = Hidden(overlay, std::move(name));
    AddSoundEffect(root, "popup").PlayOnEnable = true;
    return root.Add<Script>();
}

/// An emblem on slowly turning rays.
void Emblem(Node& frame, std::string_view icon, float down) {
    Node& emblem = Group(frame, "Emblem", At::Top(0, down, 192, 192));
    // The negative inset lets the rays reach 78 units past the emblem on each side: 192 + 2 * 78 =
    // 348 across.
    Image& rays = Picture(emblem, "Rays", "rays", At::Fill(-78));
    rays.Color = Palette::kGold;
    Spin(rays.Owner(), 16);
    Icon(emblem, icon, At::Fill(), 12);
}

struct QuestionParts {
    Node& Frame;
    Text& Body;
};

/// The shape that most of these popups share: a title, an emblem and a few lines, above a row left for buttons.
QuestionParts Question(PopupBase& popup, std::string titleKey, std::string_view icon, std::string bodyKey) {
    // Down from the top of the 918 units, the emblem takes 156 to 348 and the text 396 to 636. A
    // bottom button starts at 918 - 72 - 156 = 690, so a taller text would run into it after 54
    // units.
    Node& frame = Popup(popup.Owner(), {kWidth, 918}, std::move(titleKey)).Frame;
    Emblem(frame, icon, 156);
    return {frame, Caption(frame, "Body", std::move(bodyKey), At::TopBand(396, 240, kMargin))};
}

/// Keeps a message's main button in the middle, and moves it aside when there is a second one.
class MessageButtons final : public Component {
    // Placing the button at once spares the first frame from showing it where it stood at the last
    // message.
    void OnEnable() override { OnUpdate(); }

    void OnUpdate() override {
        // The second button is looked at in every update, so the layout follows when it is
        // switched on or off while the message is open.
        const auto& popup = Owner().Require<MessagePopup>();
        Put(popup.MainButton->Owner(), popup.SecondaryButton->Owner().IsActiveSelf() ? kLeftButton : kWideButton);
    }
};

/// The dim screen and the back key's catchers lie beneath the payment panels: a message over one of them brings its
/// own veil, which takes the back key too.
class VeilOverPayments final : public Component {
public:
    // Must be set before this component is first enabled, since OnEnable reads it straight away.
    Handle<Node> Veil;

private:
    void OnEnable() override { OnUpdate(); }

    void OnUpdate() override {
        // Asked in every update, because a payment panel can open or close while the message stays
        // up. The veil is switched only on a change, so it is not set to the same state again each
        // frame.
        const bool over = PaymentPanel::AnyOpen();
        if (Veil->IsActiveSelf() != over) Veil->SetActive(over);
    }
};

MessagePopup& BuildMessage(Node& overlay) {
    auto& popup = AddPopup<MessagePopup>(overlay, "MessagePopup");
    Canvas::AddTo(popup.Owner(), kMessages);
    // Added before the frame, so that it lies beneath it and dims only what is behind the message.
    Node& veil = Sheet(popup.Owner(), "Veil", Color(Vec3(Palette::kDim), 0.5f)).Owner();
    // A message that may not be closed still keeps the back key: the catcher takes it, and the
    // handler then does nothing.
    veil.Add<BackKeyCatcher>().OnBack.Subscribe(popup, [&popup] {
        if (popup.IsClosable) popup.HandleAndroidBackButton();
    });
    popup.Owner().Add<VeilOverPayments>().Veil = veil;
    Node& frame = Panel(popup.Owner(), "Frame", At::Centre(0, 0, kWidth, 696)).Owner();
    BounceIn(frame);
    Icon(frame, "icon_info", At::Top(0, -84, 192, 192), 12);
    popup.MainText = Label(frame, "Message", "", At::TopBand(120, 324, kMargin));

    // Neither button gets a text or a key here. Without a key no localizer is attached, so the
    // words that the popup writes through MainBtnText and ActionBtnText stay as written.
    const ButtonParts main = PushButton(frame, "OK", kWideButton, {}, [&popup] { popup.Close(); });
    const ButtonParts action =
        PushButton(frame, "Action", kRightButton, {}, [&popup] { popup.OnMessagePopupActionClick(); });
    popup.MainButton = main.Button;
    popup.MainBtnText = main.Label;
    popup.SecondaryButton = action.Button;
    popup.ActionBtnText = action.Label;
    popup.ActionButtonSprite = ButtonSprite(Hue::Green);
    popup.ActionButtonSpritePressed = PressedSprite(Hue::Green);
    popup.CancelButtonSprite = ButtonSprite(Hue::Red);
    popup.CancelButtonSpritePressed = PressedSprite(Hue::Red);
    // Reads MainButton and SecondaryButton as soon as the popup is shown, so both have to be set
    // by then.
    popup.Owner().Add<MessageButtons>();
    return popup;
}

Node& BuildExit(Node& overlay, VelmoraCanvas& canvas) {
    auto& popup = AddPopup<ExitgamePopup>(overlay, "ExitgamePopup");
    Node& frame = Question(popup, "exit_popup_title", "icon_cat", "exit_popup_body").Frame;
    // Red and on the left is the choice that leaves; the notification request puts its refusal
    // there, so Yes and No change sides between the two popups.
    PushButton(frame, "Yes", kLeftButton, {.Hue = Hue::Red, .Key = "yes_button"},
               Calls(canvas, &VelmoraCanvas::OnExitgameClicked));
    PushButton(frame, "No", kRightButton, {.Key = "no_button"}, Calls(canvas, &VelmoraCanvas::OnExitgamePopUpClosed));
    return popup.Owner();
}

Node& BuildFeedback(Node& overlay, VelmoraCanvas& canvas) {
    auto& popup = AddPopup<FeedbackPopup>(overlay, "FeedbackPopup");
    Node& frame = Question(popup, "feedback_popup_title", "icon_mail", "feedback_popup_body").Frame;
    PushButton(frame, "Send", kWideButton, {.Key = "feedback_send_button"},
               Calls(canvas, &VelmoraCanvas::OnSendFeedbackClicked));
    CloseButton(frame, Calls(canvas, &VelmoraCanvas::OnFeedbackPopUpClosed));
    return popup.Owner();
}

Node& BuildRating(Node& overlay, VelmoraCanvas& canvas) {
    constexpr float kStarSize = 144;
    auto& popup = AddPopup<RatingPopup>(overlay, "RatingPopup");
    Node& frame = Question(popup, "rating_popup_title", "icon_heart", "rating_popup_body").Frame;
    Node& row =
        Panel(frame, "Stars", At::BottomBand(kMargin - 12, kStarSize + 36, kMargin - 12), "panel_inset").Owner();
    // Ratings run from 1 to 5, while RatingStars counts from 0: the star for rating 3 is
    // RatingStars[2]. The handler copies the rating, as the loop variable is gone by the time of a
    // click.
    for (int rating = 1; rating <= kStarCount; ++rating) {
        Button& star = TapArea(row, "Star" + std::to_string(rating), At::Centre(0, 0, kStarSize, kStarSize),
                               [&canvas, rating] { canvas.OnRatingPopupRateClicked(rating); });
        star.Owner().Require<Image>().Sprite = Sprite::Named("icon_star");
        star.Owner().Add<ButtonBehaviour>();
        canvas.RatingStars.push_back(star);
    }
    // Spreads the stars, which were all put in the centre. They take 5 * 144 + 4 * 12 = 768 units
    // of the 816 that the row has.
    Row(row, 12);
    canvas.RatingPopupCloseButton = CloseButton(frame, Calls(canvas, &VelmoraCanvas::OnRatingPopupCloseClicked)).Button;
    return popup.Owner();
}

UpdatePopup& BuildUpdate(Node& overlay) {
    auto& popup = AddPopup<UpdatePopup>(overlay, "UpdatePopup");
    // The empty key leaves the body without a localizer, so its text is free for the popup to fill
    // through UpdateText.
    const auto [frame, body] = Question(popup, "need_client_update_title", "icon_gift", "");
    popup.UpdateText = body;
    // No click handler is attached to this button or the next; the popup receives the buttons
    // themselves.
    popup.Actionbutton = PushButton(frame, "Update", kWideButton, {.Key = "update_button"}).Button;
    popup.CloseButton = CloseButton(frame, nullptr).Button;
    return popup;
}

Node& BuildNotificationRequest(Node& overlay, VelmoraCanvas& canvas) {
    auto& popup = AddPopup<RequestNotifsPopup>(overlay, "RequestNotifsPopup");
    Node& frame = Question(popup, "request_notifs_title", "icon_bell", "request_notifs_body").Frame;
    PushButton(frame, "No", kLeftButton, {.Hue = Hue::Red, .Key = "no_button"},
               Calls(canvas, &VelmoraCanvas::CloseRequestNotifications));
    PushButton(frame, "Yes", kRightButton, {.Key = "yes_button"},
               Calls(canvas, &VelmoraCanvas::ValidateNotificationsRequest));
    return popup.Owner();
}

/// The canvas gives the root the picture's size, and the frame follows it.
Node& BuildCrossPromo(Node& overlay, VelmoraCanvas& canvas) {
    Node& root = AddPopup<CrossPromoPopup>(overlay, "CrossPromoPopup").Owner();
    // The size stays zero until the canvas knows the picture.
    Put(root, At::Centre(0, 0, 0, 0));
    BounceIn(root);
    // Grows the frame past the root by 60 units at the sides and top and by 252 below, where the
    // button goes. A picture of 800 by 600 thus gets a frame of 920 by 912.
    Node& frame = Panel(root, "Frame", At::Fill(-60, -kButtonHeight - 96, -60, -60)).Owner();
    PushButton(frame, "Browse", At::Bottom(0, 66, 600, kButtonHeight), {.Key = "crosspromo_browse_button"},
               Calls(canvas, &VelmoraCanvas::OnCrossPromoBrowseClicked));
    // Undoes the frame's growth with the same numbers, so the picture covers exactly the root's
    // area. Change both places together.
    canvas.CrossPromoImage = Sheet(frame, "Picture", kWhite, At::Fill(60, kButtonHeight + 96, 60, 60));
    CloseButton(frame, Calls(canvas, &VelmoraCanvas::OnCrossPromoClosedClicked));
    return root;
}

void BuildLoading(Node& overlay, VelmoraCanvas& canvas) {
    Node& spinner = Hidden(overlay, "LoadingAnim");
    Spin(Icon(spinner, "spinner", At::Fill(), 12).Owner(), 1);
    canvas.LoadingAnim = spinner;

    Node& hero = Hidden(overlay, "LoadingBlocAnimation", At::Centre(0, 276, 0, 0));
    Bob(Icon(hero, "icon_cat", At::Fill(), 12).Owner(), {0, 48}, 0.6f);
    canvas.LoadingBlocAnimation = hero;
    canvas.LoadingColor = Palette::kNight;
}

}  // namespace

void BuildOverlay(Node& parent) {
    Node& overlay = parent.AddChild("VelmoraCanvas");
    Canvas::AddTo(overlay, kOverlay);
    auto& canvas = overlay.Add<VelmoraCanvas>();

    canvas.CanvasBG = Sheet(overlay, "CanvasBG", Palette::kClear);
    // It covers the whole screen, so taking hits would cut off everything that lies beneath the
    // overlay.
    canvas.CanvasBG->AcceptsHits = false;
    canvas.BlackScreen = Sheet(overlay, "BlackScreen", Color(Vec3(Palette::kDim), 0));
    // Even at zero opacity an active sheet would take the taps, hence it starts switched off.
    canvas.BlackScreen->Owner().SetActive(false);
    canvas.AdditiveMaterial = std::make_shared<Material>(Material{.Name = "Flash", .Blend = BlendMode::Additive});
    // The loading nodes and both sheets come before the popups, so that the popups lie over them.
    BuildLoading(overlay, canvas);

    canvas.CrossPromoPopup = BuildCrossPromo(overlay, canvas);
    canvas.RatingPopup = BuildRating(overlay, canvas);
    canvas.FeedbackPopup = BuildFeedback(overlay, canvas);
    canvas.ReqNotificationsPopup = BuildNotificationRequest(overlay, canvas);
    canvas.ExitgamePopup = BuildExit(overlay, canvas);
    canvas.MessagePopup = BuildMessage(overlay);
    canvas.UpdatePopup = BuildUpdate(overlay);
}
