// A straight line from where the finger came down to where it is. Both ends snap to finished lines.
#pragma once

#include <array>

#include "mandala/drawers/master_mandala_drawer.h"

namespace coloring {

class StraightLineMandalaDrawer : public MasterMandalaDrawer {
 public:
  StraightLineMandalaDrawer() : MasterMandalaDrawer("StraightLineMandalaLine") {}

  void DrawMove(glm::vec2 touchPosition) override;
  void DrawEnd() override;

 private:
  std::array<glm::vec2, 2> _linePoints{};
};

}  // namespace coloring
