// The one order in which graphics are drawn, and in whose reverse they are touched.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/scene/layers.h"

namespace coloring {

class Graphic;

// A graphic with all that it inherits from its node and the nodes above.
struct PlacedGraphic {
  Graphic* graphic = nullptr;
  Sorting sorting;
  LayerMask layer = 0;
  float opacity = 1;
  std::optional<Rect> clip;  // In the world.
  bool ignoresTouches = false;
};

// The enabled graphics of the active nodes on those object layers, transparent ones too, from back to front: by sorting
// layer, then order, then tree order.
std::vector<PlacedGraphic> GraphicsInDrawOrder(LayerMask layers = kAllLayers);

}  // namespace coloring
