// Divides the page among points, each getting what is nearest to it.
#pragma once

#include "pages/geometry/path.h"

namespace coloring::art {

std::vector<Path> VoronoiCells(const Path& sites, const Path& convexBounds);

// Moves the sites towards the middles of their cells, which evens out the cells' sizes.
Path Relaxed(Path sites, const Path& convexBounds);

}  // namespace coloring::art
