// The app's screen, as large as fits in a window of any shape, and centred in it.
#pragma once

#include "engine/gfx/bitmap.h"

namespace coloring {

struct Letterbox {
  glm::ivec2 screenSize{};
  glm::ivec2 windowSize{};  // Pixels.

  PixelRect Viewport() const;

  // From fractions of the window, counted from its top left, to screen pixels. The bars lie outside the screen.
  glm::vec2 ToScreen(glm::vec2 windowFraction) const;
};

}  // namespace coloring
