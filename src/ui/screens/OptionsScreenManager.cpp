/*
 * Fills the options popup when it is enabled and passes its switches and buttons on to the
 * managers that do the work. OnCreate ties each toggle to a free function; OnEnable picks the
 * animator's starting page, loads the toggles and words the captions. Restoring and buying both
 * end in callbacks: IsClosable goes false when they start and true again in their completion
 * methods. Those callbacks hold a plain pointer to this object, so it has to outlive them.
 */
#include "ui/screens/OptionsScreenManager.h"

#include "cash/DepositInfoUI.h"
#include "engine/animation/Animator.h"
#include "engine/core/Settings.h"
#include "engine/host/Host.h"
#include "engine/text/Format.h"
#include "framework/Debug.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/records/UserSettings.h"
#include "framework/records/VelmoraSettings.h"
#include "framework/sound/SoundsManager.h"
#include "game/GameManager.h"
#include "sdk/VelmoraPlatform.h"
#include "sdk/overlay/VelmoraCanvas.h"
#include "sdk/save/VelmoraSaveManager.h"
#include "sdk/store/InAppManager.h"
#include "sdk/store/OfferManager.h"
#include "ui/screens/LanguageSelector.h"
#include "ui/widgets/ButtonBehaviour.h"
#include "ui/widgets/OnOffButton.h"

namespace {

/// A full disk must not keep a switch from working.
bool StoreSetting(bool SettingModel::*setting, const std::any& state) {
    // The state must hold a bool, or any_cast throws std::bad_any_cast before the setting is
    // changed. The value is set in memory before saving, and that copy is what the caller gets
    // back, so the sound manager follows the switch even when the save fails.
    UserSettings& settings = UserSettings::Instance();
    settings.CurrentSettings().*setting = std::any_cast<bool>(state);
    Debug::Guard([&] { settings.SaveSettings(); });
    return settings.CurrentSettings().*setting;
}

void SwitchSound(const std::any& state) {
    SoundsManager::Instance().EnableSFX(StoreSetting(&SettingModel::SfxActive, state));
}

void SwitchMusic(const std::any& state) {
    SoundsManager::Instance().EnableMusic(StoreSetting(&SettingModel::MusicActive, state));
}

void SwitchNotifications(const std::any& state) {
    const bool on = std::any_cast<bool>(state);
    Debug::Log("Setting notifications to : " + ToText(on));
    VelmoraPlatform& platform = VelmoraPlatform::Instance();
    // Turning off ends here; turning on shows the request first and then enables the local
    // notifications.
    if (!on) return platform.DisableNotifications();
    platform.DisplayRequestNotifications(nullptr);
    platform.EnableLocalNotifications();
}

}  // namespace

void OptionsScreenManager::OnCreate() {
    SoundToggle->RegisterActionCallback(SwitchSound);
    MusicToggle->RegisterActionCallback(SwitchMusic);
    NotificationsToggle->RegisterActionCallback(SwitchNotifications);
}

void OptionsScreenManager::OnEnable() {
    PopupBase::OnEnable();
    AnimController->SetTrigger(StartOnMain ? "StartInMainState" : "StartInLanguageState");
    // The language page is filled here because nothing else in OnEnable sets up its buttons.
    if (!StartOnMain) OpenLanguageSelection();

    const SettingModel& settings = UserSettings::Instance().CurrentSettings();
    NotificationsToggle->Initialize(GameManager::GetCurrentSave().EnabledNotifications);
    SoundToggle->Initialize(settings.SfxActive);
    MusicToggle->Initialize(settings.MusicActive);
    Initialize();
}

void OptionsScreenManager::OnDisable() {
    PopupBase::OnDisable();
    AnimController->SetTrigger("ResetState");
}

void OptionsScreenManager::Initialize() {
    LocaliseTexts();
    SelectedLanguage->Value = LocalizationManager::Instance().GetLanguageNativeName();
    // Buying needs an available store and ads that are still on; if either is lacking, the panel
    // can't be pressed.
    RemoveAdsPanel->SetInteractable(VelmoraPlatform::Instance().IsInAppStoreAvailable() &&
                                    !GameManager::AreAdsDisabled());
}

void OptionsScreenManager::LocaliseTexts() {
    // Each pair holds a reference to its Text, so the loop writes to the widgets themselves even
    // though the table is const. Both language titles share one key.
    const std::pair<Text&, const char*> captions[] = {
        {*OptionsScreenTitle, "options_title"},
        {*LanguageSelectScreenTitle, "options_label_sel_lang"},
        {*LanguageSelectTitle, "options_label_sel_lang"},
        {*RestorePurchaseTitle, "options_label_restore"},
        {*SoundToggleTitle, "options_label_sound"},
        {*MusicToggleTitle, "options_label_music"},
        {*NotificationstoggleTitle, "options_label_notif"},
        {*CreditsTitle, "options_label_creds"},
        {*PolicyTitle, "privacy_policy"},
        {*SupportTitle, "options_label_supp"},
        {*RemoveAds, "spotoffer_label_noads"},
    };
    for (const auto& [text, key] : captions) text.Value = Localize(key);
}

void OptionsScreenManager::OpenLanguageSelection() {
    const LocalizationManager& localization = LocalizationManager::Instance();
    const std::vector<std::string> names = localization.LanguagesNamesList();
    // Button i takes the name at i, so there must be at least as many names as buttons: with 5
    // buttons and 4 names, at(4) throws std::out_of_range. Names beyond the last button are not
    // offered.
    for (size_t i = 0; i < LanguageSelectors.size(); ++i) {
        const std::string code = localization.GetLanguageCodeFromName(names.at(i));
        LanguageSelectors[i]->Init(code, names[i], code == localization.LanguageCodeSuffix());
    }
    AnimController->SetTrigger("GoToLanguageSelection");
}

void OptionsScreenManager::OnLanguageSelected() {
    // Locks every button, so that a second language can't be pressed while the page is leaving.
    for (const LanguageSelector* selector : LanguageSelectors) selector->ThisButton->Interactable = false;
    if (StartOnMain) {
        AnimController->SetTrigger("GoBackToOptions");
    } else {
        GoBackToHomeMenu();
    }
}

void OptionsScreenManager::GoBackToHomeMenu() {
    AnimController->SetTrigger("ResetState");
    GameManager::Instance().ReturnToHomeMenu(false);
}

void OptionsScreenManager::GoToCredits() {
    GoBackToHomeMenu();
    GameManager::Instance().OpenCredits();
}

void OptionsScreenManager::RestorePurchases() {
    IsClosable = false;
    GameManager::Instance().RestoreOffers([this](const std::any& context) { OnRestoreComplete(context); });
}

void OptionsScreenManager::OnRestoreComplete(const std::any& /*context*/) {
    Debug::Log("Restore purchase complete");
    RemoveAdsPanel->SetInteractable(!GameManager::AreAdsDisabled());
    IsClosable = true;
}

void OptionsScreenManager::PurchaseRemoveAds() {
    // Ads may have been disabled since the panel was set up, so it is refreshed first. The early
    // return comes before IsClosable is cleared, as no callback would set it back.
    RemoveAdsPanel->SetInteractable(!GameManager::AreAdsDisabled());
    if (GameManager::AreAdsDisabled()) return;
    IsClosable = false;
    InAppManager::Instance().PurchaseInApp(
        OfferManager::Instance().GetOfferById(Offer::kRemoveAds),
        [this](bool bought, const std::shared_ptr<Offer>& offer) { OnRemoveAdsPurchaseComplete(bought, offer); });
}

void OptionsScreenManager::OnRemoveAdsPurchaseComplete(bool bought, const std::shared_ptr<Offer>& offer) {
    // The flag and the player value change before SaveToDisk, so that the save includes both. A
    // purchase that wasn't made skips all this but still makes the popup closable.
    if (bought) {
        VelmoraCanvas::Instance().ShowMessagePopup("no_ads_purchased_msg");
        GameManager::Progress().DisabledAds = true;
        GameManager::GetCurrentSave().PlayerValue += offer->DollarValue;
        VelmoraSaveManager::Instance().SaveToDisk();
        RemoveAdsPanel->SetInteractable(false);
    }
    IsClosable = true;
}

void OptionsScreenManager::ContactSupport() { DepositInfoUI::SendServiceEmail(); }

void OptionsScreenManager::GoToPrivacyPolicy() {
    Host::Instance().OpenUrl(
        Format("https://{0}.{1}/privacy/", VelmoraSettings::Instance().GameId, Settings::Text("PrivacyPageDomain")));
}
