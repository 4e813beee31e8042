/*
 * Converts points by the zoom container's position and scale as they are at the call, so a result
 * holds only until the container next moves or zooms.
 */
#include "mandala/rotation_space.h"

#include "canvas/zoom_controller.h"

namespace coloring {
namespace {

const Node& ZoomContainer() { return ZoomController::Instance()->GetNode(); }

}  // namespace

glm::vec2 ScreenToRotationSpace(glm::vec2 screenPoint) { return screenPoint - ZoomContainer().Position(); }
glm::vec2 RotationSpaceToScreen(glm::vec2 point) { return point + ZoomContainer().Position(); }

float ZoomScale() { return ZoomContainer().Scale().x; }

std::vector<glm::vec2> ToDrawingPixels(std::span<const glm::vec2> points) {
  const float scale = ZoomScale();
  std::vector<glm::vec2> scaled(points.begin(), points.end());
  // At a scale of 2, (100, 50) becomes (50, 25).
  for (glm::vec2& point : scaled) point /= scale;
  return scaled;
}

}  // namespace coloring
