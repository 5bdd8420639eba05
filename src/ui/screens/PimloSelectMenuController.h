#pragma once

#include "engine/scene/Component.h"

class PimloSelectMenuController final : public Component {
public:
    bool IsClosable = true;
    void HideUIForRewardPopup() {}
    void ShowUIAfterRewardPopup() {}
};
