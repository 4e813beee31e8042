// Flowers seen from above, around the origin, and their leaves.
#pragma once

#include "pages/drawing/figure.h"
#include "pages/geometry/dice.h"

namespace coloring::art {

Figure Blossom(double radius);
Figure Daisy(double radius);
Figure Primrose(double radius);
Figure Zinnia(double radius);
Figure Camellia(double radius);
Figure AnyFlower(double radius, Dice& dice);

// These stand on the origin.
Figure Leaf(double length);
Figure Sprig(double length);
Figure Tulip(double height);
Figure OnStem(const Figure& head, double height);

}  // namespace coloring::art
