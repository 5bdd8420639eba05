/*
 * Shows and closes the canvas popups and reports each outcome to its caller. A Display method
 * stores the caller's callback in a member and opens the popup; the button or back key handler
 * later closes it and calls that member. Open and Close pair a popup with the shared dim screen,
 * which the cross-promotion does without. Rating, update and cross-promotion refuse to open when
 * their address or picture is missing.
 */
#include "engine/host/Host.h"
#include "engine/text/Strings.h"
#include "framework/Debug.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/records/LocalRegistryManager.h"
#include "framework/records/VelmoraSettings.h"
#include "framework/textures/ImageManager.h"
#include "sdk/NativeFeaturesManager.h"
#include "sdk/VelmoraPlatform.h"
#include "sdk/overlay/MessagePopup.h"
#include "sdk/overlay/UpdatePopup.h"
#include "sdk/overlay/VelmoraCanvas.h"
#include "sdk/save/VelmoraSaveManager.h"

namespace {

constexpr float kExitPromptPause = 1;
/// Long enough to see the stars light up.
constexpr float kRatingCloseDelay = 1;
constexpr float kCrossPromoWidth = 690;
const Color kUnlitStar{0, 0, 0, 0.23f};

}  // namespace

// Dimming also ends a running photo flash, so the popup never opens over a white screen.
void VelmoraCanvas::Open(Node& popup) {
    ActiveBlackScreenBG();
    popup.SetActive(true);
}

void VelmoraCanvas::Close(Node& popup) {
    DisableBlackScreen();
    popup.SetActive(false);
}

// Messages.

void VelmoraCanvas::ShowMessagePopup(const std::string& messageLocKey, EventCallback closeCallback,
                                     const std::string& mainBtnLK, bool useActionButton, bool closeOnAction,
                                     EventCallback actionCallback, const std::string& actionButtonTextLocKey) {
    // Filled before it is opened, so the texts of the last message don't show.
    MessagePopup->Init(messageLocKey, mainBtnLK, std::move(closeCallback), useActionButton, std::move(actionCallback),
                       closeOnAction, actionButtonTextLocKey);
    Open(MessagePopup->Owner());
}

void VelmoraCanvas::CloseMessagePopup() { Close(MessagePopup->Owner()); }

// Leaving the game.

void VelmoraCanvas::DisplayExitgame(EventCallback callback) {
    _exitpopupclosed = std::move(callback);
    Open(*ExitgamePopup);
}

// Just raises a flag on the host: the popup stays up and the exit callback isn't called.
void VelmoraCanvas::OnExitgameClicked() { Host::Instance().QuitRequested = true; }

void VelmoraCanvas::OnExitgamePopUpClosed() {
    Close(*ExitgamePopup);
    CallbackInvoker::Instance().InvokeCallback([this](const std::any&) { ExitGameDelayReset(); }, {}, kExitPromptPause);
}

void VelmoraCanvas::ExitGameDelayReset() { CallOnce(_exitpopupclosed, std::any()); }

// Feedback.

void VelmoraCanvas::DisplayFeedbackPopup(EventCallback closeCallback) {
    _displayFeedbackClosed = std::move(closeCallback);
    Open(*FeedbackPopup);
}

void VelmoraCanvas::OnSendFeedbackClicked() {
    VelmoraPlatform::Instance().OpenSupportURL(true);
    OnFeedbackPopUpClosed();
}

void VelmoraCanvas::OnFeedbackPopUpClosed() {
    Close(*FeedbackPopup);
    CallOnce(_displayFeedbackClosed, std::any());
}

// Rating.

bool VelmoraCanvas::DisplayRatingPopup(RewardedVideoCallback adClosedCallback) {
    // A refusal answers at once with false, false and leaves the popup untouched. A popup that was
    // shown reports true first, then whether a reward is due.
    if (LocalRegistryManager::Config().RatingUrl.empty()) {
        CallIfSet(adClosedCallback, false, false);
        return false;
    }
    // Undoes the last showing, which may have left stars lit and the buttons locked.
    LightStars(0);
    SetRatingInteractable(true);
    _ratingCallback = std::move(adClosedCallback);
    Open(*RatingPopup);
    return true;
}

void VelmoraCanvas::SetRatingInteractable(bool interactable) {
    for (Button* star : RatingStars) star->Interactable = interactable;
    RatingPopupCloseButton->Interactable = interactable;
    // The back key too, or it would close the popup a second time and cost the player the reward.
    RatingPopup->Require<PopupBase>().IsClosable = interactable;
}

void VelmoraCanvas::LightStars(int count) {
    // The count is a number of stars, not an index: 3 lights indices 0, 1 and 2, and 0 lights
    // none.
    for (int i = 0; i < std::ssize(RatingStars); ++i) {
        RatingStars[i]->Owner().Require<Image>().Color = i < count ? kWhite : kUnlitStar;
    }
}

void VelmoraCanvas::OnRatingPopupRateClicked(int rating) {
    LocalRegistry& registry = LocalRegistryManager::GetLocalRegistry();
    registry.LastRatedVersion = registry.LastPlayedVersion;
    // Guarded, so that a failed save doesn't keep the rating from going on to its close.
    Debug::Guard(LocalRegistryManager::SaveLocalRegistry);
    // Locked until the delayed close runs, so a second click can't start another one.
    SetRatingInteractable(false);
    LightStars(rating);

    // Both routes give the reward; the rating just decides whether the link opens. With a minimum
    // of 4, a rating of 3 closes without it and a rating of 4 follows it.
    const auto close = rating < registry.Config->MinRatingForReview ? &VelmoraCanvas::OnRatingPopupRateNoFollow
                                                                    : &VelmoraCanvas::OnRatingPopupRateFollowLink;
    CallbackInvoker::Instance().InvokeCallback([this, close](const std::any&) { (this->*close)(); }, {},
                                               kRatingCloseDelay);
}

// Where the close button, the back key and both rating routes meet. Just a given rating brings a
// reward, and it also writes the rated version into the game save, apart from the one in the local
// registry.
void VelmoraCanvas::CloseRatingPopup(bool followLink, bool giveReward) {
    if (giveReward) {
        VelmoraSaveManager::Instance().GameSaveContainer().LastRatedVersion = VelmoraSettings::Instance().GameVersion;
        VelmoraPlatform::Instance().SaveGame(false);
    }
    const std::string& address = LocalRegistryManager::Config().RatingUrl;
    // Checked again although DisplayRatingPopup did so, because a new configuration can be adopted
    // while the popup is open.
    if (followLink && !address.empty()) Host::Instance().OpenUrl(address);
    // Closed before the callback, so that a popup opened from there keeps its dim screen.
    Close(*RatingPopup);
    CallOnce(_ratingCallback, true, giveReward);
}

// Reports a shown and rewarded rating, but neither closes the popup nor saves the game.
void VelmoraCanvas::OnFeedbackOfRatingClosed(const std::any&) { CallOnce(_ratingCallback, true, true); }

// A new version.

void VelmoraCanvas::DisplayGameNeedUpdate(bool forceupdate) {
    const std::string& address = LocalRegistryManager::Config().UpdateUrl;
    // Without an address no popup appears, not even for a forced update.
    if (address.empty()) return Debug::LogError("Update URL is broken");
    Open(UpdatePopup->Owner());
    UpdatePopup->Init(address, forceupdate);
}

void VelmoraCanvas::OnUpdatePopClosed() { Close(UpdatePopup->Owner()); }

// Asking for notifications.

void VelmoraCanvas::DisplayRequestNotifications(EventCallback requestCallback) {
    _requestNotifCallback = std::move(requestCallback);
    Open(*ReqNotificationsPopup);
}

void VelmoraCanvas::ValidateNotificationsRequest() {
    Close(*ReqNotificationsPopup);
    // Runs before the answer is recorded below, so the callback should go by its argument and not
    // by the stored status.
    CallOnce(_requestNotifCallback, true);
    VelmoraPlatform::Instance().SetRequestForNotificationsStatus(RequestNotificationsStatus::AnsweredYes);
    VelmoraPlatform::Instance().EnableLocalNotifications();
    NativeFeaturesManager::Instance().RegisterForNotifications();
}

void VelmoraCanvas::CloseRequestNotifications() {
    Close(*ReqNotificationsPopup);
    CallOnce(_requestNotifCallback, false);
    VelmoraPlatform::Instance().SetRequestForNotificationsStatus(RequestNotificationsStatus::AnsweredNo);
}

// Cross-promotion.

void VelmoraCanvas::InitCrossPromo(const std::string& imageUrl, const std::string& linkUrl) {
    Debug::Log("<color=blue>Init Cross Promo</color>");
    // An address of nothing but spaces counts as none: the link, the texture and the callback are
    // then cleared, and nothing is requested.
    const bool hasPicture = !Strings::TrimAscii(imageUrl).empty();
    const std::string language = LocalizationManager::Instance().LanguageCodeSuffix();
    // If the suffix were "fr", "promo_(LANG).png" would become "promo_fr.png". The comparison
    // below uses this result, so a change of language alone fetches a new picture.
    const std::string picture = hasPicture ? Strings::ReplaceAll(imageUrl, "(LANG)", language) : "";
    // The same picture and link: the picture held, or on its way, and the callback stay.
    if (hasPicture && picture == _crossPromoImageUrl && linkUrl == _crossPromoUrl) return;

    _crossPromoUrl = hasPicture ? linkUrl : "";
    _crossPromoImageUrl = picture;
    // The old picture goes before the new one is requested; until that arrives, DisplayCrossPromo
    // refuses.
    SetCrossPromoTexture(nullptr);
    _crossPromoCallback = nullptr;
    if (!hasPicture) return;

    ImageManager::Instance().GetTexture(
        picture, [this](const std::string&, TexturePtr loaded) { SetCrossPromoTexture(std::move(loaded)); });
}

void VelmoraCanvas::SetCrossPromoTexture(TexturePtr texture) {
    // The new texture takes its place first, and the one it displaces is handed back to
    // ImageManager. Null serves to empty the slot.
    ImageManager::Instance().ReleaseTexture(std::exchange(_crossPromoTexture, std::move(texture)));
}

bool VelmoraCanvas::DisplayCrossPromo(AdDisplayCallback adClosedCallback) {
    if (!_crossPromoTexture) {
        CallIfSet(adClosedCallback, false);
        return false;
    }
    _crossPromoCallback = std::move(adClosedCallback);
    CrossPromoImage->Sprite = Sprite::Whole(_crossPromoTexture);
    // Scales to a fixed width and keeps the proportions: a 1380 by 920 texture becomes 690 by 460,
    // with offsets from (-345, -230) to (345, 230).
    const Vec2 size = _crossPromoTexture->Size() * kCrossPromoWidth / _crossPromoTexture->Size().x;
    RectTransform::Of(*CrossPromoPopup).SetOffsets(-size / 2.0f, size / 2.0f);
    // Activated directly and not through Open, so no dim screen appears; closing likewise leaves
    // the dim screen alone.
    CrossPromoPopup->SetActive(true);
    return true;
}

// Ends in the same close as the close button, so the callback gets true either way: it tells that
// the promotion was shown, not that it was followed.
void VelmoraCanvas::OnCrossPromoBrowseClicked() {
    if (!_crossPromoUrl.empty()) Host::Instance().OpenUrl(_crossPromoUrl);
    OnCrossPromoClosedClicked();
}

void VelmoraCanvas::OnCrossPromoClosedClicked() {
    CrossPromoPopup->SetActive(false);
    CallIfSet(_crossPromoCallback, true);
}
