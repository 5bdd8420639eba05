#pragma once

#include "engine/scene/Component.h"

class OutlineMesh final : public Component {
public:
    void Init(bool) {}
};
