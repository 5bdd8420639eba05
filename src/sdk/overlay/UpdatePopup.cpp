/*
 * Sets up the update prompt and opens the update address from its action button. A forced update
 * hides the close button, clears IsClosable and keeps the popup up after the action click.
 */
#include "sdk/overlay/UpdatePopup.h"

#include "engine/host/Host.h"
#include "framework/localization/LocalizationManager.h"
#include "sdk/overlay/VelmoraCanvas.h"

void UpdatePopup::Init(std::string updateURL, bool forceUpdate) {
    _updateURL = std::move(updateURL);
    _forceUpdate = forceUpdate;
    IsClosable = !forceUpdate;
    UpdateText->Value = Localize("need_client_update_body");

    // Init runs for each showing, so old handlers go first; otherwise one click would run several.
    CloseButton->OnClick.Clear();
    CloseButton->Owner().SetActive(!forceUpdate);
    if (!forceUpdate) CloseButton->OnClick.Subscribe(*this, [this] { OnCloseBTNClicked(); });
    Actionbutton->OnClick.Clear();
    Actionbutton->OnClick.Subscribe(*this, [this] { OnActionBTNClicked(); });
}

void UpdatePopup::OnActionBTNClicked() const {
    Host::Instance().OpenUrl(_updateURL);
    if (!_forceUpdate) OnCloseBTNClicked();
}

void UpdatePopup::OnCloseBTNClicked() const { VelmoraCanvas::Instance().OnUpdatePopClosed(); }
