// The pixels of a fill area and those next to them. Paint that lands there shows against the area, so whether it lies
// above or below the area can be seen. In drawing pixels.
#pragma once

#include <span>

#include "canvas/pixels/pixel_mask.h"
#include "engine/core/geometry.h"

namespace coloring {

class FillReach {
 public:
  // The area's runs, sorted by row.
  explicit FillReach(std::span<const PixelRun> shape);

  bool Meets(std::span<const PixelRun> runs) const;

  // Any pixel that the rectangle touches.
  bool Meets(const Rect& rect) const;

 private:
  bool Meets(PixelRun run) const;

  PixelMask _mask;
  glm::ivec2 _origin{};  // The drawing pixel of the mask's first.
};

}  // namespace coloring
