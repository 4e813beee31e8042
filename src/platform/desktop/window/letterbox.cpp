/*
 * Fits the screen into the window by the tighter ratio, and maps window positions back.
 */
#include "platform/desktop/window/letterbox.h"

#include <algorithm>

namespace coloring {

PixelRect Letterbox::Viewport() const {
  const glm::vec2 room = glm::vec2(windowSize) / glm::vec2(screenSize);
  // A 1000x2000 screen in a 1000x1000 window: room is (1, 0.5), so size is 500x1000. At least 1,
  // since ToScreen divides by it.
  const glm::ivec2 size = glm::max(glm::ivec2(glm::round(glm::vec2(screenSize) * std::min(room.x, room.y))), 1);
  return {(windowSize - size) / 2, size};
}

glm::vec2 Letterbox::ToScreen(glm::vec2 windowFraction) const {
  const PixelRect viewport = Viewport();
  const glm::vec2 pixel = glm::vec2(windowFraction.x, 1 - windowFraction.y) * glm::vec2(windowSize);
  return (pixel - glm::vec2(viewport.min)) / glm::vec2(viewport.size) * glm::vec2(screenSize);
}

}  // namespace coloring
