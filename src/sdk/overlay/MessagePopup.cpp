/*
 * Fills one reusable message popup and reports how the player leaves it. Init replaces the texts,
 * callbacks and button looks of the last use. After that either the action callback or the close
 * callback answers, and Close leaves the hiding to VelmoraCanvas, which also removes the dim
 * screen.
 */
#include "sdk/overlay/MessagePopup.h"

#include "framework/Debug.h"
#include "framework/localization/LocalizationManager.h"
#include "sdk/overlay/VelmoraCanvas.h"

void MessagePopup::Init(std::string_view messageKey, std::string_view mainButtonKey,
                        CallbackInvoker::EventCallback closeCallback, bool useActionButton,
                        CallbackInvoker::EventCallback actionCallback, bool closeOnAction,
                        std::string_view actionButtonKey) {
    IsClosable = true;
    _messagePopUpCloseCB = std::move(closeCallback);
    _messagePopUpActionButtonCB = std::move(actionCallback);
    _closeOnAction = closeOnAction;

    MainText->Value = Localize(messageKey);
    MainBtnText->Value = Localize(mainButtonKey);
    ActionBtnText->Value = Localize(actionButtonKey);

    // A lone main button wears the action sprites; beside an action button it wears the cancel
    // ones. Both branches set it, since the popup may last have been shown the other way.
    SecondaryButton->Owner().SetActive(useActionButton);
    if (useActionButton) {
        SecondaryButton->SetSprites(ActionButtonSprite, ActionButtonSpritePressed);
        MainButton->SetSprites(CancelButtonSprite, CancelButtonSpritePressed);
    } else {
        MainButton->SetSprites(ActionButtonSprite, ActionButtonSpritePressed);
    }
}

void MessagePopup::Close() {
    IsClosable = false;
    // A callback that fails must not leave the player behind a popup that won't close.
    Debug::Guard([this] { CallOnce(_messagePopUpCloseCB, std::any()); });
    VelmoraCanvas::Instance().CloseMessagePopup();
}

void MessagePopup::OnMessagePopupActionClick() {
    if (_messagePopUpActionButtonCB) {
        // Dropped so that the Close below doesn't report a plain close after the action. Without
        // an action callback it stays, and Close calls it.
        _messagePopUpCloseCB = nullptr;
        CallOnce(_messagePopUpActionButtonCB, std::any());
    }
    if (_closeOnAction) Close();
}
