// The flower-like heart that most mandalas are built around.
#pragma once

#include "pages/geometry/dice.h"
#include "pages/ornaments/petals.h"

namespace coloring::art {

// Tiers of petals, with a band here and there, from the radius down to the centre.
Figure Rosette(double radius, int symmetry, Dice& dice);

// A rosette inside a narrow band.
Figure Roundel(double radius, int symmetry, Dice& dice);

}  // namespace coloring::art
