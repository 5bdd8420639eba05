#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"

/// Settings for an export tool; the game does not read them.
class PixiExportProperties final : public Component {
public:
    std::vector<SpritePtr> AdditionalSpritesToExport;
    bool ExportNode = false;
    bool ExportSprites = false;
};
