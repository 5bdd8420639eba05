#pragma once

#include "scenes/kit/Place.h"

class Node;

/// An inactive hand that taps again and again. Its node has the animator.
Node& AddPointingHand(Node& parent, const char* name, const Place& place, float pixelSize);
