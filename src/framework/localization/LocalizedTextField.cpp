/*
 * Turns a localization key into the shown text and then switches the font; OnCreate does this for
 * a key the constructor merely stored.
 */
#include "framework/localization/LocalizedTextField.h"

#include "framework/localization/LocalizationManager.h"
#include "framework/utils/VelmoraUtils.h"

void LocalizedTextField::SetLocalizedText(std::string key) {
    _localizedText = std::move(key);
    Value = Localize(_localizedText);
    VelmoraUtils::SwitchToLocalFont(*this);
}

void LocalizedTextField::OnCreate() {
    if (!_localizedText.empty()) SetLocalizedText(_localizedText);
}
