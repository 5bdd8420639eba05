#pragma once

#include "engine/host/Host.h"
#include "engine/scene/Component.h"

/// Makes the game ignore a second finger.
class SingleTouch final : public Component {
private:
    void OnStart() override { Host::Instance().MultiTouch = false; }
};
