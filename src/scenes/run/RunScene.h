#pragma once

class GamePlayScript;
class Node;

/// The world of the run, all but its links to the game screen and the music.
GamePlayScript& BuildRun(Node& parent);
