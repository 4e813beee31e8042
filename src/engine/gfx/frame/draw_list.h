// What a view shows, as values: two frames can be compared, and any area of one can be painted.
#pragma once

#include <span>
#include <vector>

#include "engine/gfx/mesh.h"
#include "engine/gfx/renderer.h"

namespace coloring {

class Painter;

// Rectangles are in the target's pixels.
struct DrawItem {
  const void* identity = nullptr;  // Only for finding the same graphic in another frame.
  Sorting sorting;

  MeshPtr mesh;
  MaterialPtr material;
  Affine toPixels;
  Color32 tint;
  PixelRect clip;
  std::uint64_t version = 0;  // Of the textures and the material.

  PixelRect bounds;
  bool hasOpaqueCore = false;

  // Everything but the mesh's triangles is the same.
  bool IsDrawnLike(const DrawItem& other) const;
  bool LooksLike(const DrawItem& other) const { return mesh == other.mesh && IsDrawnLike(other); }

  // The pixels that a rectangle of the mesh's space can touch.
  PixelRect PixelsOf(const Rect& local) const;

  // Nothing beneath it shows through anywhere in the area.
  bool Covers(PixelRect area) const;
};

using DrawList = std::vector<DrawItem>;
using DrawItems = std::span<const DrawItem>;

// Back to front, without what is out of sight, transparent, or beneath something that covers the whole target.
DrawList BuildDrawList(const Renderer::View& view, glm::ivec2 targetSize);

// How many items at the back look the same in both.
std::size_t CommonPrefix(DrawItems a, DrawItems b);

// What lies beneath the items: a picture of the target's size, or else a colour.
struct Ground {
  Color color;
  const Texture* picture = nullptr;
};

void PaintOver(Painter& painter, DrawItems items, PixelRect area);
void Repaint(Painter& painter, const Ground& ground, DrawItems items, PixelRect area);

}  // namespace coloring
