// Builds a picture from the back to the front, remembering what is still open sky.
#pragma once

#include "pages/drawing/room.h"
#include "pages/geometry/shapes.h"

namespace coloring::art {

class Scene {
 public:
  explicit Scene(Dice& dice) : _dice(dice) {}

  Scene& Add(const Figure& figure, const Pose& pose = {});
  Scene& Ground(const Path& outline);

  // The subject, with its feet at the height `y`.
  Scene& Stand(const Figure& subject, double y);

  // The subject in mid-air or mid-water.
  Scene& Float(const Figure& subject, const Disc& place);

  // The sun, or the like, in one of the upper corners.
  Scene& Corner(const Figure& figure);

  // One thing at each side of the page, standing at about the height `y`.
  Scene& Flank(const Figure& left, const Figure& right, double y);

  // Things along the foot of the page.
  Scene& Foreground(const Trinket& trinket, double radius);

  // Strews whatever is still empty and puts the picture in its mount.
  Figure Finish(const std::vector<Strewing>& sky);

 private:
  Dice& _dice;
  Figure _figure;
};

}  // namespace coloring::art
