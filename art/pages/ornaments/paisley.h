// The curled teardrop.
#pragma once

#include "pages/drawing/figure.h"

namespace coloring::art {

// Its round end is at the origin, and its tip curls up and to the right, about 2.4 radii away.
Figure Paisley(double radius);

}  // namespace coloring::art
