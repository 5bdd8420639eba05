#pragma once

#include <vector>

#include "engine/render/Material.h"
#include "game/track/BGTemplate.h"

/// The art of the four sceneries, by scenery number. Their entrances stand hidden under `root`.
std::vector<BGTemplate> BuildSceneries(Node& root, const MaterialPtr& lava);
