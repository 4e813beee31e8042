// The free space of a picture, in which small things can be strewn without touching anything.
#pragma once

#include <functional>
#include <optional>

#include "pages/drawing/figure.h"
#include "pages/geometry/dice.h"

namespace coloring::art {

// Something that fits a disc of the given radius around the origin.
using Trinket = std::function<Figure(double radius, Dice&)>;

struct Strewing {
  Trinket trinket;
  double radius;
  int count = 1000;
};

class Room {
 public:
  explicit Room(const Path& outline);

  Room& Avoid(const Figure& figure);

  // Places up to `count` of each in turn, so the large ones should come first.
  Figure Strew(const std::vector<Strewing>& strewings, Dice& dice);

 private:
  std::optional<Point> Take(double radius, Dice& dice);

  std::vector<Disc> _spots;  // A grid of points, each with the clear radius around it.
};

}  // namespace coloring::art
