#pragma once

class Node;
class TutorialHandler;

/// The tutorial's share of the game screen. None of it stops a tap.
TutorialHandler& AddTutorialPanel(Node& screen);
