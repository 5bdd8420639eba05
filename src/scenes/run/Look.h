#pragma once

class GamePlayScript;
class Node;

/// Registers each character under its id, along with "Boulder_Default" and "BodyFire".
void RegisterCast();

/// Gives a run, whose camera is already set, all that is only for the eye: sceneries, props, light, mist and weather.
void DressRun(Node& root, GamePlayScript& run);
