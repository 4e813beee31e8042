// Rings of ribbon that weave over and under themselves.
#pragma once

#include "pages/drawing/figure.h"
#include "pages/ornaments/cell.h"

namespace coloring::art {

// The ribbon touches the outer circle `ring.count` times, and passes `span` of those places on its way to the next.
Figure Plait(const Ring& ring, int span, double width);

// The same with straight runs: a star whose ribbon joins every `span`th of its points.
Figure WovenStar(int points, int span, double radius);

}  // namespace coloring::art
