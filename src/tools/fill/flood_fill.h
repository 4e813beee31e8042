// Finds the region of a page that a tap colours.
#pragma once

#include "canvas/pixels/pixel_mask.h"

namespace coloring {

// A tap on a line means the nearest free pixel beside, above or below it, up to 4 away. Otherwise, and near the top and
// the bottom of the page, the tapped pixel itself.
glm::ivec2 SeekStartPixel(const PixelMask& lines, glm::ivec2 startPixel);

// The free pixels that can be reached from a free one, diagonally too.
PixelMask calculateFillArea(const PixelMask& lines, glm::ivec2 start);

}  // namespace coloring
