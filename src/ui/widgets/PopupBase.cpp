/*
 * Keeps the shared popup flag and hands a released back key to the popup.
 */
#include "ui/widgets/PopupBase.h"

#include "engine/input/Input.h"

namespace {

struct PopupFlag {
    bool Displayed = false;
};

}  // namespace

bool PopupBase::APopIsDisplayed() { return Services::Get<PopupFlag>().Displayed; }

void PopupBase::SetAPopIsDisplayed(bool displayed) { Services::Get<PopupFlag>().Displayed = displayed; }

void PopupBase::OnUpdate() {
    // A subclass with its own `OnUpdate` has to call this one to keep the back key.
    if (IsClosable && Input::Instance().BackReleased()) HandleAndroidBackButton();
}
