/*
 * Declares the popup that VelmoraCanvas fills through Init before each showing. The back key takes
 * the same path as Close, so both report through the close callback.
 */
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/CallbackInvoker.h"
#include "ui/widgets/PopupBase.h"

/// A message with one button, or with two when it offers an action. Each callback runs once at most.
class MessagePopup final : public PopupBase {
public:
    SpritePtr ActionButtonSprite;
    SpritePtr ActionButtonSpritePressed;
    SpritePtr CancelButtonSprite;
    SpritePtr CancelButtonSpritePressed;
    Handle<Button> MainButton;
    Handle<Button> SecondaryButton;
    Handle<Text> MainText;
    Handle<Text> MainBtnText;
    Handle<Text> ActionBtnText;

    void Init(std::string_view messageKey, std::string_view mainButtonKey, CallbackInvoker::EventCallback closeCallback,
              bool useActionButton, CallbackInvoker::EventCallback actionCallback, bool closeOnAction,
              std::string_view actionButtonKey);
    void Close();
    void OnMessagePopupActionClick();
    void HandleAndroidBackButton() override { Close(); }

private:
    // Answers in place of the close callback: a click on the action clears that one before this
    // runs.
    CallbackInvoker::EventCallback _messagePopUpActionButtonCB;
    CallbackInvoker::EventCallback _messagePopUpCloseCB;
    // When false, an action click leaves the popup open; if it ran an action callback, the later
    // close reports nothing.
    bool _closeOnAction = true;
};
