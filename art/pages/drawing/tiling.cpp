/*
 * Repeats tiles on a lattice centred on the origin; the simpler overloads wrap their figures in a
 * callback for the first.
 */
#include "pages/drawing/tiling.h"

#include <cmath>

namespace coloring::art {

Figure Tiled(const Lattice& lattice, const std::function<Figure(int column, int row)>& tileAt) {
  // The extra half covers tiles that reach in from outside: a step of 100 gives 6, so columns -6
  // to 6.
  const glm::ivec2 reach(glm::ceil(kPageReach / lattice.step + 0.5));
  Figure figure;
  for (int row = -reach.y; row <= reach.y; ++row) {
    // Odd negative rows give -1 here, so the test is against 0.
    const double shift = lattice.staggered && row % 2 != 0 ? 0.5 : 0;
    for (int column = -reach.x; column <= reach.x; ++column)
      figure.Add(tileAt(column, row), {lattice.step * Point(column + shift, row)});
  }
  return figure;
}

Figure Tiled(const Lattice& lattice, const Figure& tile) { return Tiled(lattice, tile, tile); }

Figure Tiled(const Lattice& lattice, const Figure& even, const Figure& odd) {
  // Staggered lattices alternate by row, others like a chessboard.
  return Tiled(lattice,
               [&](int column, int row) { return (row + (lattice.staggered ? 0 : column)) % 2 == 0 ? even : odd; });
}

Lattice HexLattice(double cellRadius) { return {cellRadius * Point(std::sqrt(3), 1.5), true}; }

}  // namespace coloring::art
