#pragma once

#include "engine/scene/Component.h"

/// A component that wants to know when `PoolManager` serves its object and takes it back.
class PoolableComponent : public Component {
public:
    virtual void BeginService() = 0;
    virtual void EndService() = 0;
};
