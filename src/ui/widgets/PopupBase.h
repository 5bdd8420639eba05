#pragma once

#include "engine/scene/Component.h"

/// A popup that hears the back key, and tells the screens beneath it to ignore that key.
class PopupBase : public Component {
public:
    /// One flag for all popups, not a count: it follows the last one to show or hide.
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
