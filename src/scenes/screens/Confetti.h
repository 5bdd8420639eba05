#pragma once

class Clip;
class Node;

/// Scraps of paper that `clip` throws from the middle of `parent`, and that are gone when it ends.
void AddConfetti(Node& parent, Clip& clip);
