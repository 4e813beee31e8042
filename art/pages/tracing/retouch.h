// Changes that suit a traced emoji to its page.
#pragma once

#include "pages/drawing/figure.h"

namespace coloring::art {

// Without the slab of sea that a boat comes on.
Figure WithoutWater(const Figure& boat);

// With a flower in each large, bare shape.
Figure WithFlowers(const Figure& figure);

}  // namespace coloring::art
