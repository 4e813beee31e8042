// The place of one repeat of an ornament, in a ring or in a straight border.
#pragma once

#include "pages/geometry/path.h"

namespace coloring::art {

struct Ring {
  double inner, outer;
  int count;
};

// Ornaments are designed in a unit square, x from -0.5 to 0.5 and y from 0 at the foot to 1, which a cell bends to fit.
class Cell {
 public:
  // The cell at the top of the ring.
  explicit Cell(const Ring& ring);

  // A straight cell that stands on the origin.
  explicit Cell(Point size) : _size(size) {}

  Point At(Point unit) const;
  Path Map(const Path& unit) const;

  // The largest disc in the middle.
  Disc Middle() const;

 private:
  Point _size;
  double _innerRadius = 0;
  int _count = 0;  // None in a straight border.
};

}  // namespace coloring::art
