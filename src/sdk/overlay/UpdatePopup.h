#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/widgets/PopupBase.h"

/// Sends the player to the store for a new version. A forced update can't be closed.
class UpdatePopup final : public PopupBase {
public:
    Handle<Button> CloseButton;
    Handle<Button> Actionbutton;
    Handle<Text> UpdateText;

    void Init(std::string updateURL, bool forceUpdate);
    void HandleAndroidBackButton() override { OnCloseBTNClicked(); }

private:
    void OnActionBTNClicked() const;
    void OnCloseBTNClicked() const;

    std::string _updateURL;
    bool _forceUpdate = false;
};
