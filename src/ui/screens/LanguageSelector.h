#pragma once

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

/// One button of the options' language page.
class LanguageSelector final : public Component {
public:
    SpritePtr NormalSprite;
    SpritePtr SelectedSprite;
    Color NormalNameColor = kWhite;
    Color SelectedNameColor = kWhite;
    Handle<Text> LanguageName;
    Handle<Image> ButtonSprite;
    Handle<Button> ThisButton;

    /// The selected language can't be pressed.
    void Init(std::string languageCode, std::string nativeName, bool selected);
    void OnLanguageSelected();

private:
    std::string _languageCode;
};
