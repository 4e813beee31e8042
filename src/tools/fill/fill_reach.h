// The pixels of a fill that the screen would show: its shape, but for where the line art hides it. Paint that lies on
// them shows there now, and would be covered by the fill. In drawing pixels.
#pragma once

#include <span>

#include "canvas/pixels/pixel_mask.h"
#include "engine/gfx/mesh.h"

namespace coloring {

// The line art and the page's picture are drawn with bilinear filtering, on the grid of the drawing's pixels, while the
// paint is not: a point of the screen shows the paint of the pixel it lies in, and mixes the line art and the picture
// of the four pixels around it. Such a square, between four pixels' centres, is named here by its lower left pixel.

// Set for a square whose four corners are set. Beyond the edge counts as `beyond`.
PixelMask Squares(const PixelMask& corners, bool beyond);

// Set for a pixel whose four squares, around its centre, are set. Beyond the edge counts as set.
PixelMask AllFourAround(const PixelMask& squares);

class FillReach {
 public:
  // `hidden`, where the line art lets nothing through, has the drawing's size.
  FillReach(std::span<const PixelRun> shape, const PixelMask& hidden);

  bool IsEmpty() const { return _shown.IsEmpty(); }
  const PixelMask& Pixels() const { return _shown; }
  PixelRect Bounds() const { return _bounds; }  // Of the shape.

  bool Meets(std::span<const PixelRun> runs) const;

  // By the pixels that its triangles reach into. `toPage` takes its points to drawing pixels.
  bool Meets(const Mesh& mesh, const Affine& toPage) const;

  // What shows there from now on is known.
  void Cover(std::span<const PixelRun> runs);

 private:
  PixelMask _shown;
  PixelRect _bounds;
};

}  // namespace coloring
