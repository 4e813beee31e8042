/*
 * Bends unit-square designs into a ring sector, or scales them for a straight border when the
 * count is zero.
 */
#include "pages/ornaments/cell.h"

#include <algorithm>

namespace coloring::art {

Cell::Cell(const Ring& ring)
    : _size(kTau * (ring.inner + ring.outer) / 2 / ring.count, ring.outer - ring.inner),
      _innerRadius(ring.inner),
      _count(ring.count) {}

Point Cell::At(Point unit) const {
  if (_count == 0) return unit * Point(_size.x, -_size.y);
  return Polar(std::max(0.0, _innerRadius + unit.y * _size.y), unit.x / _count);
}

// A straight edge must curve in a ring, so it is first cut into short steps whose points can move
// separately.
Path Cell::Map(const Path& unit) const {
  Path path = Subdivided(unit, 0.04);
  for (Point& point : path) point = At(point);
  return Simplified(path);
}

Disc Cell::Middle() const { return {At({0, 0.5}), std::min(_size.x, _size.y) / 2}; }

}  // namespace coloring::art
