// Leaves a single coloured dot at every move of the finger. No tool of the creator selects it.
#pragma once

#include "mandala/drawers/master_mandala_drawer.h"

namespace coloring {

class PointMandalaDrawer : public MasterMandalaDrawer {
 public:
  struct Config {
    Color curColor = kBlack;
    std::string baseName;
  };

  explicit PointMandalaDrawer(Config config)
      : MasterMandalaDrawer(std::move(config.baseName)), _curColor(config.curColor) {}

  void ChangeNumberOfSegments(int /*number*/) override { MasterMandalaDrawer::ChangeNumberOfSegments(1); }
  void DrawMove(glm::vec2 touchPosition) override;

 private:
  Color _curColor;
};

}  // namespace coloring
