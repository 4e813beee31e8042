// The textures that the drawing tools paint with.
#pragma once

#include "common/generator.h"

namespace coloring::art {

// White with alpha. A line texture repeats along x; its cap is the left half of the dot that a tap leaves.
void DrawLineStyles(const Order& order);

// Opaque grey; the whiter, the more a fill is lightened.
void DrawGradientMasks(const Order& order);

}  // namespace coloring::art
