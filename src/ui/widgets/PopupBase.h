#pragma once

#include "engine/scene/Component.h"

/// The base of every popup: it routes the back key, and tells the screens beneath that a popup is up.
class PopupBase : public Component {
public:
    /// One flag for all popups, not a count: hiding any of them clears it.
    static bool APopIsDisplayed();
    static void SetAPopIsDisplayed(bool displayed);

    /// The back key reaches the popup only while this is set.
    bool IsClosable = true;

    virtual void HandleAndroidBackButton() {}

protected:
    void OnEnable() override { SetAPopIsDisplayed(true); }
    void OnDisable() override { SetAPopIsDisplayed(false); }
    void OnUpdate() override;
};
