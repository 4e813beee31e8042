/*
 * Mirrors a profile into a closed outline, fits it to a cell and lets the petal's filling draw it,
 * singly or in a ring.
 */
#include "pages/ornaments/petals.h"

#include "pages/geometry/shapes.h"
#include "pages/ornaments/fillings.h"

namespace coloring::art {
namespace {

Path Outline(Profile profile, const Cell& cell) { return cell.Map(Closed(Symmetric(Curve(profile)))); }

}  // namespace

Figure Upright(const Petal& petal, Point size) { return petal.filling(Outline(petal.profile, Cell(size))); }

Figure Corolla(const Petal& petal, const Ring& ring, double phase) {
  const Cell cell(ring);
  Figure one;
  // A foot with some width leaves a gap towards the centre, which this wedge fills; `kLeaf` starts
  // at x = 0 and needs none.
  if (Curve(petal.profile).front().x > 0) one.Shape(Joined(cell.Map({{-0.5, 0}, {0.5, 0}}), {{0, 0}}));
  return Figure().Around(ring.count, one.Add(petal.filling(Outline(petal.profile, cell))), phase);
}

Figure DoubleCorolla(const Petal& front, Profile back, const Ring& ring) {
  const double depth = ring.outer - ring.inner;
  // For a ring from 40 to 90, the back petals run from 50 to 85 and sit half a place round.
  return Corolla({back, Echoed}, {ring.inner + 0.2 * depth, ring.outer - 0.1 * depth, ring.count}, 0.5)
      .Add(Corolla(front, ring));
}

}  // namespace coloring::art
