// The ellipse, the triangle and the diamond: closed shapes that are dragged out from their centre.
#pragma once

#include "mandala/drawers/master_mandala_drawer.h"

namespace coloring {

class ShapeMandalaDrawer : public MasterMandalaDrawer {
 public:
  // A shape that is started near the mandala's centre is centred on it.
  void DrawBegin(glm::vec2 touchPosition, int sortingOrder) override;
  void DrawMove(glm::vec2 touchPosition) override;
  void DrawEnd() override;

 protected:
  // The corners lie evenly on an ellipse, whose radii are the drag times `stretch`.
  ShapeMandalaDrawer(std::string baseLineName, int corners, glm::vec2 stretch = {1, 1})
      : MasterMandalaDrawer(std::move(baseLineName)), _linePoints(corners + 1), _stretch(stretch) {}

 private:
  std::vector<glm::vec2> _linePoints;
  glm::vec2 _stretch;
};

class EllipseMandalaDrawer : public ShapeMandalaDrawer {
 public:
  EllipseMandalaDrawer() : ShapeMandalaDrawer("EllipseMandalaLine", 79) {}
};

class TriangleMandalaDrawer : public ShapeMandalaDrawer {
 public:
  TriangleMandalaDrawer() : ShapeMandalaDrawer("TriangleMandalaLine", 3, {1.2f, 2}) {}
};

class DiamondMandalaDrawer : public ShapeMandalaDrawer {
 public:
  DiamondMandalaDrawer() : ShapeMandalaDrawer("DiamondMandalaLine", 4) {}
};

}  // namespace coloring
