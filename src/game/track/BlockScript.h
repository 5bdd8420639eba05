#pragma once

#include "engine/scene/Component.h"

class LevelBlock;

/// Leads from a block's object, which a ray can hit, to the place that it shows.
class BlockScript final : public Component {
public:
    /// Null while the object waits in its pool.
    LevelBlock* Block = nullptr;
};
