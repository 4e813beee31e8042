// Turns a run of points into the triangles of a line.
#pragma once

#include <optional>
#include <span>

#include "engine/gfx/mesh.h"

namespace coloring {

// Both are round, without gaps or spikes. Filled joins follow the points exactly with the fewest triangles, but may
// overlap in a tight turn, which suits a solid line. Welded joins never do, so a soft or translucent line stays even.
enum class Joins { Fill, Weld };

struct StrokeStyle {
  float width = 1;
  Joins joins = Joins::Fill;
  // Parts that are further apart along the line cross instead of merging. Kept between five and ten widths.
  float maxWeldDistance = 0;

  // Its height lies across the line and it repeats along it, in proportion. Null is solid.
  TexturePtr texture;
  float textureOffset = 0;  // The length of line that the texture has already covered.

  bool hasCaps = false;
  // The start of the line, in proportion: its right edge meets the line, and the far end shows it mirrored. Null rounds
  // the line off.
  TexturePtr capTexture;

  // An end where another line takes over has no cap, and is cut square to this unit direction, as the other's is.
  std::optional<glm::vec2> startSeam, endSeam;

  bool operator==(const StrokeStyle&) const = default;
};

// For Shading::Line. A line without length is its two caps.
Mesh TessellateStroke(std::span<const glm::vec2> points, const StrokeStyle& style);

// The length that the texture covers.
float StrokeLength(std::span<const glm::vec2> points, const StrokeStyle& style);

}  // namespace coloring
