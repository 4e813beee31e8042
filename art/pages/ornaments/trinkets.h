// Small things to strew. Each fits a disc of the given radius around the origin.
#pragma once

#include "pages/drawing/figure.h"
#include "pages/geometry/dice.h"

namespace coloring::art {

Figure AnyStar(double radius, Dice& dice);
Figure Bubble(double radius, Dice& dice);
Figure LooseHeart(double radius, Dice& dice);
Figure LooseLeaf(double radius, Dice& dice);

}  // namespace coloring::art
