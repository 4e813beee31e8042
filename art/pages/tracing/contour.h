// Follows the edge of a patch of pixels.
#pragma once

#include "pages/drawing/regions.h"
#include "pages/geometry/path.h"

namespace coloring::art {

// The smooth outer outline of a region that does not touch the map's border, in the map's pixels.
Path Contour(const RegionMap& map, int region);

}  // namespace coloring::art
