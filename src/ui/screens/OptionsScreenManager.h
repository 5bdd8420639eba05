#pragma once

#include <any>
#include <memory>
#include <vector>

#include "ui/widgets/PopupBase.h"

class Animator;
class ButtonBehaviour;
class LanguageSelector;
class OnOffButton;
class Text;
struct Offer;

/// The options popup. Its main page and its language page are states of its own animator.
class OptionsScreenManager final : public PopupBase {
public:
    Handle<Animator> AnimController;
    Handle<ButtonBehaviour> RemoveAdsPanel;
    /// One for each supported language.
    std::vector<Handle<LanguageSelector>> LanguageSelectors;
    Handle<OnOffButton> SoundToggle, MusicToggle, NotificationsToggle;
    Handle<Text> OptionsScreenTitle, LanguageSelectScreenTitle, LanguageSelectTitle, RestorePurchaseTitle,
        SoundToggleTitle, MusicToggleTitle, NotificationstoggleTitle, CreditsTitle, PolicyTitle, SupportTitle,
        RemoveAds, SelectedLanguage;
    /// Otherwise it opens on the language page.
    bool StartOnMain = true;

    /// Words the captions in the current language.
    void Initialize();

    void OpenLanguageSelection();
    void OnLanguageSelected();
    void GoBackToHomeMenu();
    void GoToCredits();
    void RestorePurchases();
    void PurchaseRemoveAds();
    void ContactSupport();
    void GoToPrivacyPolicy();
    void HandleAndroidBackButton() override { GoBackToHomeMenu(); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void LocaliseTexts();
    void OnRestoreComplete(const std::any& context);
    void OnRemoveAdsPurchaseComplete(bool bought, const std::shared_ptr<Offer>& offer);
};
