// Parallel outlines, for the double lines that give ornaments their richness.
#pragma once

#include "pages/geometry/path.h"

namespace coloring::art {

// The outline `depth` inside another, or outside it when negative. Empty when nothing is left.
// The shape must not be so pinched that it falls in two.
Path Inset(const Path& outline, double depth);

// The outline of a band along an open path, whose width goes from `startWidth` to `endWidth`.
Path Ribbon(const Path& spine, double startWidth, double endWidth);

}  // namespace coloring::art
