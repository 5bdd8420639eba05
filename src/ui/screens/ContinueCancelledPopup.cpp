/*
 * Sets its localized texts before it appears, and passes itself to the stored handler on closing.
 */
#include "ui/screens/ContinueCancelledPopup.h"

#include "engine/ui/Text.h"
#include "framework/localization/LocalizationManager.h"

void ContinueCancelledPopup::Show(CloseHandler closeHandler) {
    _closeCallback = std::move(closeHandler);
    Message->Value = Localize("cancelcontinue_message");
    Button_Text->Value = Localize("ok_button");
    Owner().SetActive(true);
}

void ContinueCancelledPopup::ClosePopup() {
    // Hidden first, or a handler that showed this popup again would see it vanish.
    Owner().SetActive(false);
    CallOnce(_closeCallback, *this);
}
