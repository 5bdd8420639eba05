#pragma once

class GameManager;
class Node;

/// Builds every screen and overlay of the game, and the state machine that moves between them.
/// A screen's state has the name of its node, and a move from one to another is the state "From>To".
void BuildScreenFlow(Node& parent, GameManager& game);
