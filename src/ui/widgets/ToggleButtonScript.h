/*
 * Picks one of two localization keys by a flag and gives it to the caption, which leaves the
 * wording itself to the localized text field.
 */
#pragma once

#include "engine/ui/Button.h"
#include "framework/localization/LocalizedTextField.h"

/// Words the state of a switch.
class ToggleButtonScript final : public Component {
public:
    // Localization keys.
    std::string OnString = "settings_on";
    std::string OffString = "settings_off";
    Handle<Button> TargetButton;
    Handle<LocalizedTextField> CaptionText;
    SpritePtr UpImage_On;
    SpritePtr UpImage_Off;

    void SetState(bool on) { CaptionText->SetLocalizedText(on ? OnString : OffString); }
};
