/*
 * Decodes its packaged picture when enabled and lets go of it in Close, on its own or on the way
 * to the character selector.
 */
#include "ui/screens/NerioGiftPopup.h"

#include "game/GameManager.h"
#include "game/MenuTransitionsController.h"
#include "ui/widgets/textures/ImageResource.h"

void NerioGiftPopup::OnEnable() {
    if (!ImgTarget || RawImgNameInRessources.empty()) return;
    _texture = DecodeImageResource(RawImgNameInRessources);
    if (_texture) ImgTarget->Sprite = Sprite::Whole(_texture);
}

void NerioGiftPopup::Close() {
    Owner().SetActive(false);
    if (_texture) ImgTarget->Sprite = nullptr;
    _texture = nullptr;
}

void NerioGiftPopup::GoToSelector() {
    // Set before the menu opens, since the selector glides to SelectedCharacter when it shows.
    GameManager::Progress().SelectedCharacter = GameManager::kGiftCharacters[0];
    GameManager::Save();
    Close();
    GameManager::Instance().MenuController->GoToSelectCat();
}
