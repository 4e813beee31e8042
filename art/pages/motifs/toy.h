// The body that all the subjects that sit like a soft toy share.
#pragma once

#include "pages/drawing/figure.h"

namespace coloring::art {

Figure Paw();
Figure Hoof();

// With a badge on its belly.
Figure ToyBody(const Figure& badge, const Figure& foot = Paw());

Path ToyHead();
Figure Cheeks();
Figure BowTie();

}  // namespace coloring::art
