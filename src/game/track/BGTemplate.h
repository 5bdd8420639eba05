#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

class Node;

/// The scenery numbers. Saves hold them, and some rules depend on them.
namespace Scenery {
constexpr int kJungle = 0;
constexpr int kIce = 1;
constexpr int kVolcano = 2;
constexpr int kDesert = 3;
}  // namespace Scenery

/// One lighting of a scenery, such as its dusk.
struct BGAmbiance {
    Color AmbientColor = kBlack;
    Color LightColor = kWhite;
    float LightIntensity = 1;
    /// Of the sky and the mist.
    Color BGColor = kBlack;
    float CharacterBoost = 1.5f;
};

/// The art of one scenery.
struct BGTemplate {
    /// Also used for saw, falling and moving blocks.
    std::vector<Handle<Node>> BlockTemplates;
    std::vector<Handle<Node>> PillarsTemplate;
    std::vector<Handle<Node>> PeaksTemplate;
    Handle<Node> StairsTemplate;
    Handle<Node> SpikeTemplate;
    Handle<Node> SlowTemplate;
    Handle<Node> TurnBlockTemplate;
    std::vector<Handle<Node>> Torches;
    /// Stands in the scene, and is shown while the first segment exists.
    Handle<Node> Entrance;
    std::vector<BGAmbiance> Ambiences;
};
