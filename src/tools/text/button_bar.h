// The bar of buttons on a text box's toolset. It moves to the other side of the box rather than leave the visible area.
#pragma once

#include "engine/core/geometry.h"
#include "engine/scene/component.h"

namespace coloring {

// Its node is anchored to the middle of the toolset's top edge.
class ButtonBar : public Component {
 public:
  // Does nothing if the other side is no better, or while it is still on its way.
  void FlipIfOutOfView();

 private:
  bool IsOutOfView(glm::vec2 worldOffset) const;

  double _timeWhenButtonBarAnimationBecomesExecutable = 0;
};

}  // namespace coloring
