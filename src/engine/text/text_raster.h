// The pixels of a block of text. Glyphs are filled as outlines, so their spacing is exact at any scale.
#pragma once

#include <optional>

#include "engine/gfx/bitmap.h"

namespace coloring {

class TextBlock;

struct TextRaster {
  struct Request {
    float pixelsPerEm = 0;
    float outlineWidth = 0;  // In ems.
    Color outlineColor;
  };

  // A large text is drawn at a lower resolution than was asked for, to stay within these.
  static constexpr float kMaxSide = 4096;
  static constexpr float kMaxPixels = 2048 * 2048;

  // Nothing for a text without ink.
  static std::optional<TextRaster> Of(const TextBlock& block, const Request& request);

  Rect area;                        // In ems from the block's bottom left. All the ink lies within it.
  bool isReduced = false;           // Asking for more pixels would not give more.
  Bitmap coverage;                  // Alpha8: the glyphs that take the label's colour.
  std::optional<Bitmap> ownColors;  // What lies under that: the outline, and glyphs coloured by a tag.
};

}  // namespace coloring
