#pragma once

class Node;
class PimloGacha;
class PimloSelector;
class SharePhotoScript;

// Each adds an inactive 3D set, with its own camera and light, to `parent`, and hands its parts to the screen.
void BuildSelectorSet(Node& parent, PimloSelector& selector);
/// The door's clip shows `result`, the screen's name and buttons, once the character is out.
void BuildGachaSet(Node& parent, PimloGacha& gacha, Node& result);
SharePhotoScript& BuildShareSet(Node& parent);
