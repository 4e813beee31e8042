// Repeats a figure over the whole page.
#pragma once

#include <functional>

#include "pages/drawing/figure.h"

namespace coloring::art {

struct Lattice {
  Point step;
  bool staggered = false;  // Every second row is shifted by half a step.
};

// There is a tile at the origin. Rows are laid from the top down, so each overlaps the one above.
Figure Tiled(const Lattice& lattice, const std::function<Figure(int column, int row)>& tileAt);
Figure Tiled(const Lattice& lattice, const Figure& tile);

// Alternates two tiles like the squares of a chessboard, or row by row when staggered.
Figure Tiled(const Lattice& lattice, const Figure& even, const Figure& odd);

// The lattice of a honeycomb whose cells have a corner at the top.
Lattice HexLattice(double cellRadius);

}  // namespace coloring::art
