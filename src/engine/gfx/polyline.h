// Ways to choose other points on the same line. Points added at the end change only the end of the result.
#pragma once

#include <span>
#include <vector>

#include "engine/core/geometry.h"

namespace coloring {

// Without the points that are not finite, or that lie within `tolerance` of the line that remains.
std::vector<glm::vec2> Simplified(std::span<const glm::vec2> points, float tolerance);

// Points of the line that are exactly `spacing` apart as the crow flies, and then its end.
std::vector<glm::vec2> EvenlySpaced(std::span<const glm::vec2> points, float spacing);

}  // namespace coloring
