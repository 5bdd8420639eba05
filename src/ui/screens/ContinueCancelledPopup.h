#pragma once

#include <functional>

#include "ui/widgets/PopupBase.h"

class Text;

/// Says that a continue was lost by leaving its video early.
class ContinueCancelledPopup final : public PopupBase {
public:
    using CloseHandler = std::function<void(ContinueCancelledPopup& sender)>;

    Handle<Text> Message, Button_Text;

    void Show(CloseHandler closeHandler);
    void ClosePopup();

private:
    void HandleAndroidBackButton() override { ClosePopup(); }

    CloseHandler _closeCallback;
};
