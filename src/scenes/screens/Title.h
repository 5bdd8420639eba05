#pragma once

class Node;
class Text;

/// The logo and the subtitle under it, which is returned. The loading screen and home show them in the same place.
Text& AddTitle(Node& screen);
