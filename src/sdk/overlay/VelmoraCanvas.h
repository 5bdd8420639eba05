#pragma once

#include "engine/render/Material.h"
#include "engine/tween/Tween.h"
#include "framework/CallbackInvoker.h"
#include "sdk/Callbacks.h"

class Button;
class Image;
class MessagePopup;
class UpdatePopup;

/// The SDK's overlay above every screen: its popups, and the one dim screen that they share with ads and restores.
/// Whoever closes first takes the dim screen away for all.
class VelmoraCanvas final : public Component {
public:
    using EventCallback = CallbackInvoker::EventCallback;

    static constexpr float kDimAlpha = 0.75f;

    static VelmoraCanvas& Instance() { return *InstanceSlot<VelmoraCanvas>(); }

    Handle<Image> CanvasBG;
    Color LoadingColor = kBlack;
    Handle<Node> LoadingAnim;
    Handle<Node> LoadingBlocAnimation;
    Handle<Image> BlackScreen;
    MaterialPtr AdditiveMaterial;

    Handle<::MessagePopup> MessagePopup;
    Handle<Node> ExitgamePopup;
    Handle<Node> FeedbackPopup;
    Handle<Node> RatingPopup;
    Handle<Button> RatingPopupCloseButton;
    /// From the first star to the fifth.
    std::vector<Handle<Button>> RatingStars;
    Handle<::UpdatePopup> UpdatePopup;
    Handle<Node> ReqNotificationsPopup;
    Handle<Node> CrossPromoPopup;
    Handle<Image> CrossPromoImage;

    // The dim screen.
    void ActiveBlackScreenBG();
    /// Fades it in with the loading animation, and then calls back.
    void EnableBlackScreen(EventCallback callback);
    void DisableBlackScreen();
    void EnableLoading();
    void DisableLoading();
    /// The flash of a photo.
    void MakeCameraCaptureEffect();
    void OpenConsole();

    // Messages. The texts are localization keys.
    void ShowMessagePopup(const std::string& messageLocKey, EventCallback closeCallback = nullptr,
                          const std::string& mainBtnLK = "ok_button", bool useActionButton = false,
                          bool closeOnAction = true, EventCallback actionCallback = nullptr,
                          const std::string& actionButtonTextLocKey = "ok_button");
    void CloseMessagePopup();

    // Leaving the game.
    /// Calls back a second after the player has chosen to stay.
    void DisplayExitgame(EventCallback callback);
    void OnExitgameClicked();
    void OnExitgamePopUpClosed();

    // Feedback.
    void DisplayFeedbackPopup(EventCallback closeCallback);
    void OnSendFeedbackClicked();
    void OnFeedbackPopUpClosed();

    // Rating.
    /// Refuses when the configuration has no address to rate at.
    bool DisplayRatingPopup(RewardedVideoCallback adClosedCallback);
    void OnRatingPopupRateClicked(int rating);
    void OnRatingPopupCloseClicked() { CloseRatingPopup(false, false); }
    void OnFeedbackOfRatingClosed(const std::any& param);

    // A new version.
    void DisplayGameNeedUpdate(bool forceupdate);
    void OnUpdatePopClosed();

    // Asking for notifications. The callback gets the answer as a bool.
    void DisplayRequestNotifications(EventCallback requestCallback);
    void ValidateNotificationsRequest();
    void CloseRequestNotifications();

    // Cross-promotion.
    /// "(LANG)" in the picture's address stands for the current language.
    void InitCrossPromo(const std::string& imageUrl, const std::string& linkUrl);
    bool IsCrossPromoAvailible() const { return _crossPromoTexture != nullptr; }
    bool DisplayCrossPromo(AdDisplayCallback adClosedCallback);
    void OnCrossPromoBrowseClicked();
    void OnCrossPromoClosedClicked();

private:
    void OnCreate() override { InstanceSlot<VelmoraCanvas>() = this; }
    void OnStart() override;

    void ShowDim(float alpha);
    void FinishedBlackScreen();
    void EndFlash();

    void Open(Node& popup);
    void Close(Node& popup);
    void ExitGameDelayReset();

    void SetRatingInteractable(bool interactable);
    void LightStars(int count);
    void OnRatingPopupRateFollowLink() { CloseRatingPopup(true, true); }
    void OnRatingPopupRateNoFollow() { CloseRatingPopup(false, true); }
    void CloseRatingPopup(bool followLink, bool giveReward);

    void SetCrossPromoTexture(TexturePtr texture);

    Color _originalColor{0};
    /// The dim screen's own colour, while a flash has borrowed it.
    std::optional<Color> _colorBeforeFlash;
    Tween _flash;
    TexturePtr _crossPromoTexture;
    std::string _crossPromoUrl;
    /// The address of the picture held or asked for, in the language it was asked in.
    std::string _crossPromoImageUrl;
    AdDisplayCallback _crossPromoCallback;
    RewardedVideoCallback _ratingCallback;
    EventCallback _requestNotifCallback;
    EventCallback _exitpopupclosed;
    EventCallback _displayFeedbackClosed;
    EventCallback _blackScreenCB;
};
