// Curves, written as points.
#pragma once

#include <span>

#include "engine/core/geometry.h"

namespace coloring {

// Fills `out` with the open centripetal Catmull-Rom spline through the points, in equal steps of its parameter. The
// first and the last point serve as their own outer neighbours.
void WriteSpline(std::span<const glm::vec2> through, std::span<glm::vec2> out);

// Fills `out` with a closed ellipse, clockwise from `origin + (0, radii.y)`; the last point repeats the first.
void WriteEllipse(glm::vec2 origin, glm::vec2 radii, std::span<glm::vec2> out);

}  // namespace coloring
