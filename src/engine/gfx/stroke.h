// Turns a run of points into the triangles of a line.
#pragma once

#include <span>

#include "engine/gfx/mesh.h"

namespace coloring {

// Filled joins are round. Welded joins stretch both segments to a shared point, which keeps a pattern whole, and turn
// round where that point would lie too far out.
enum class Joins { Fill, Weld };

struct StrokeStyle {
  float width = 1;
  Joins joins = Joins::Fill;
  std::optional<float> maxWeldDistance;  // From the corner; never more than the width.

  // Its height lies across the line and it repeats along it, in proportion times `textureScale`. Null is solid.
  TexturePtr texture;
  float textureScale = 1;

  bool hasCaps = false;
  // The start of the line, in proportion: its right edge meets the line, and the far end shows it mirrored. Null is a
  // solid half disc.
  TexturePtr capTexture;

  bool operator==(const StrokeStyle&) const = default;
};

// The triangles leave no gap and do not overlap where the line turns, so a translucent line stays even. A line without
// length is its two caps.
Mesh TessellateStroke(std::span<const glm::vec2> points, const StrokeStyle& style);

}  // namespace coloring
