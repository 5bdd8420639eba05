/*
 * Dresses one language button as selected or pressable, and on a press hands its stored code to
 * GameManager to change the language.
 */
#include "ui/screens/LanguageSelector.h"

#include "game/GameManager.h"

void LanguageSelector::Init(std::string languageCode, std::string nativeName, bool selected) {
    _languageCode = std::move(languageCode);
    LanguageName->Value = std::move(nativeName);
    LanguageName->Color = selected ? SelectedNameColor : NormalNameColor;
    ButtonSprite->Sprite = selected ? SelectedSprite : NormalSprite;
    ThisButton->Interactable = !selected;
    if (selected) return;
    // Init can run again on the same button, so the old handler goes first and a press fires once.
    ThisButton->OnClick.Clear();
    ThisButton->OnClick.Subscribe(*this, [this] { OnLanguageSelected(); });
}

void LanguageSelector::OnLanguageSelected() {
    ThisButton->OnClick.Clear();
    ThisButton->Interactable = false;
    GameManager::Instance().ChangeLanguageTo(_languageCode);
}
