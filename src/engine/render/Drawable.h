#pragma once

#include <cstddef>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class MeshPass;

/// Something in three dimensions that a camera, or the canvas above it, draws.
class Drawable : public Component {
public:
    virtual void Submit(MeshPass& pass, const Mat4& toWorld) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Its place in the stage's list, so that a pooled block leaves without a search.
    size_t _slot = 0;
};
