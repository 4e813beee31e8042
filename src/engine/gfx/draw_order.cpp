/*
 * Walks the active nodes depth first, handing each child its own copy of what was inherited so
 * far, and lists enabled graphics in tree order. The stable sort by sorting then keeps that tree
 * order among equals.
 */
#include "engine/gfx/draw_order.h"

#include <algorithm>

#include "engine/gfx/graphic.h"
#include "engine/scene/scene.h"

namespace coloring {
namespace {

void Collect(const Node& node, PlacedGraphic placed, LayerMask layers, std::vector<PlacedGraphic>& all) {
  placed.sorting = node.OwnSorting().value_or(placed.sorting);
  placed.layer = node.OwnLayer().value_or(placed.layer);
  placed.opacity *= node.Opacity();
  placed.ignoresTouches |= node.IgnoresTouches();
  // A node on another layer is passed over, but its children are still visited, for a child may
  // set a layer of its own.
  if (placed.layer & layers) {
    for (const auto& component : node.Components()) {
      placed.graphic = dynamic_cast<Graphic*>(component.get());
      if (placed.graphic && placed.graphic->IsEnabled()) all.push_back(placed);
    }
  }
  // This follows the listing of the node's own graphics, so the clip binds only its descendants.
  // Nested clips intersect.
  if (node.ClipsChildren()) placed.clip = node.WorldBounds().Intersection(placed.clip.value_or(node.WorldBounds()));
  for (int i = 0; i < node.ChildCount(); ++i) {
    if (node.Child(i).IsActiveSelf()) Collect(node.Child(i), placed, layers, all);
  }
}

}  // namespace

std::vector<PlacedGraphic> GraphicsInDrawOrder(LayerMask layers) {
  std::vector<PlacedGraphic> all;
  Collect(Scene::Root(), {.layer = Layers::Mask(Layers::kDefault)}, layers, all);
  std::ranges::stable_sort(all, {}, &PlacedGraphic::sorting);
  return all;
}

}  // namespace coloring
