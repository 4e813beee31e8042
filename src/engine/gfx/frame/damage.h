// Where two frames differ.
#pragma once

#include <vector>

#include "engine/gfx/frame/draw_list.h"

namespace coloring {

// A few rectangles that hold every pixel that may differ. They may overlap.
std::vector<PixelRect> DamageBetween(DrawItems before, DrawItems after);

}  // namespace coloring
