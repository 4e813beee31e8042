// What the screen shows where a fill would go: the paint that the history holds, the page's picture beneath it and the
// line art over it all. A tap that would change none of it is no step.
#pragma once

#include <memory>
#include <span>

#include "canvas/pixels/pixel_mask.h"
#include "engine/gfx/texture.h"
#include "tools/fill/fill_layer.h"

namespace coloring {

class FillReach;
class Node;
class fillArea;

class ShownPaint {
 public:
  // Where the page's line art is fully opaque.
  void SetLineArt(const PixelMask& opaque);

  // With the canvas, the picture goes.
  void Forget() { _picture = {}; }

  // Whether `paint` over `shape`, above all other paint, would change what the screen shows: as the new look of `area`,
  // or without one as a new area. `centre` is the tap's place in the world. The paint lies under `page`, which has the
  // drawing's rectangle, on that sorting layer.
  bool WouldChange(std::span<const PixelRun> shape, const FillPaint& paint, const fillArea* area, glm::vec2 centre,
                   const Node& page, int sortingLayer) const;

 private:
  static bool InkMeets(const Node& line, const FillReach& reach, const Node& page, int sortingLayer);
  bool PictureShows(const FillReach& reach, Color32 color) const;

  PixelMask _opaqueSquares;
  PixelMask _hidden;

  // What the page's picture held when it was last read, without keeping it alive.
  struct PictureCopy {
    std::weak_ptr<Texture> texture;
    std::uint64_t version = 0;
    Bitmap pixels;
  };
  mutable PictureCopy _picture;
};

}  // namespace coloring
