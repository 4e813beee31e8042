// The sea and what lives in it.
#pragma once

#include "pages/drawing/figure.h"
#include "pages/geometry/dice.h"

namespace coloring::art {

// Rows of waves from the height `top` down to the foot of the page.
Figure Swell(double top);

// These stand on the origin.
Figure Seaweed(double height);
Figure Bulrush(double height);

// These can be strewn.
Figure LittleFish(double radius, Dice& dice);
Figure LittleShell(double radius, Dice& dice);

}  // namespace coloring::art
