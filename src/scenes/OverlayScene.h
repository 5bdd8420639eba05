#pragma once

class Node;

/// The SDK's overlay. It is built after the screens, so that it hears the back key after them.
void BuildOverlay(Node& parent);
