// Scales a figure to the place that it is given.
#pragma once

#include "pages/drawing/figure.h"

namespace coloring::art {

// As large as fits, standing in the middle of the box's floor.
Figure StoodIn(const Figure& figure, const Box& box);

// As large as fits.
Figure CenteredIn(const Figure& figure, const Box& box);
Figure CenteredIn(const Figure& figure, const Disc& disc);

}  // namespace coloring::art
