#pragma once

#include "engine/scene/Component.h"

class PimloGacha final : public Component {
public:
    void InitGacha(bool) {}
};
