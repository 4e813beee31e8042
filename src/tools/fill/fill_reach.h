// The pixels of a fill that the screen would show: its shape, but for where the line art hides it. Paint that lies on
// them shows there now, and would be covered by the fill. In drawing pixels.
#pragma once

#include <span>

#include "canvas/pixels/pixel_mask.h"
#include "engine/gfx/mesh.h"

namespace coloring {

class FillReach {
 public:
  // `hidden` has the drawing's size.
  FillReach(std::span<const PixelRun> shape, const PixelMask& hidden);

  bool IsEmpty() const { return _shown.IsEmpty(); }
  const PixelMask& Pixels() const { return _shown; }

  bool Meets(std::span<const PixelRun> runs) const;

  // By the pixels that its triangles reach into. `toPage` takes its points to drawing pixels.
  bool Meets(const Mesh& mesh, const Affine& toPage) const;

  // What shows there from now on is known.
  void Cover(std::span<const PixelRun> runs);

 private:
  PixelMask _shown;
  PixelRect _bounds;  // Of the shape.
};

}  // namespace coloring
