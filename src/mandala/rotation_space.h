// The space in which the mandala's drawers work: the screen's pixels, counted from the mandala's centre.
#pragma once

#include <span>
#include <vector>

#include "engine/core/geometry.h"

namespace coloring {

glm::vec2 ScreenToRotationSpace(glm::vec2 screenPoint);
glm::vec2 RotationSpaceToScreen(glm::vec2 point);

// Its units per drawing pixel.
float ZoomScale();
std::vector<glm::vec2> ToDrawingPixels(std::span<const glm::vec2> points);

// The degrees by which that copy of a line is turned.
inline float SegmentAngle(int index, int segments) {
  return static_cast<float>(index) * 360 / static_cast<float>(segments);
}

}  // namespace coloring
