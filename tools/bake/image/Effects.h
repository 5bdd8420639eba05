#pragma once

#include "bake/image/Image.h"

/// Steps that rework what has been drawn so far.
namespace bake::effects {

/// Rings the drawing with one pixel; without corners the ring looks rounded.
void Outline(Image& image, Color color, bool corners);
/// Sweeps the drawing's silhouette along the offset, behind it.
void Drop(Image& image, Color color, glm::ivec2 offset);
/// Recolours the pixels of one colour whose neighbour at the offset is clear: a lit or a shaded edge.
void Rim(Image& image, Color from, Color to, glm::ivec2 offset);
/// Fades the drawing out between two distances from the middle.
void Fade(Image& image, float solidRadius, float clearRadius);
/// Scrolls the drawing, wrapping around the edges.
void Roll(Image& image, glm::ivec2 offset);

}  // namespace bake::effects
