// Patterns that cover the whole page and run over its edge, to be seen through a frame.
#pragma once

#include "pages/drawing/figure.h"
#include "pages/geometry/dice.h"

namespace coloring::art {

using Pattern = Figure (*)(Dice&);

// Made of curves.
Figure Scales(Dice&);
Figure Waves(Dice&);
Figure Fans(Dice&);
Figure Ogees(Dice&);
Figure LinkedCircles(Dice&);
Figure SixPetals(Dice&);
Figure Trellis(Dice&);
Figure Meanders(Dice&);
Figure Hearts(Dice&);
Figure Ribbons(Dice&);

// Made of straight lines.
Figure Honeycomb(Dice&);
Figure Cubes(Dice&);
Figure Quilt(Dice&);
Figure Basketweave(Dice&);
Figure Chevrons(Dice&);
Figure FloorTiles(Dice&);
Figure Patchwork(Dice&);

// Interlocking stars.
Figure EightPointStars(Dice&);
Figure SixPointStars(Dice&);
Figure TwelvePointStars(Dice&);

// Left to chance.
Figure StainedGlass(Dice&);
Figure Pebbles(Dice&);
Figure Gems(Dice&);
Figure Bubbles(Dice&);
Figure Ripples(Dice&);
Figure FallenLeaves(Dice&);
Figure FlowerBed(Dice&);
Figure Paisleys(Dice&);
Figure Kaleidoscope(Dice&);

}  // namespace coloring::art
