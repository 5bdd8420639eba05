#pragma once

class GamePlayScript;
class Node;

/// The four sceneries, by scenery number: their lights and hidden entrances under `root` at once, and their models
/// when the run first asks for them.
void BuildSceneries(Node& root, GamePlayScript& run);
