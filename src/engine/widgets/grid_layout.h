// Places a node's children in equal cells.
#pragma once

#include "engine/widgets/layout.h"

namespace coloring {

class GridLayout : public LayoutGroup {
 public:
  struct Config {
    // The way the grid grows. A vertical one fills row after row and its lanes are columns; a horizontal one fills
    // column after column and its lanes are rows.
    Axis axis = Axis::Vertical;
    int lanes = 0;  // 0 for as many as fit.
    // Without a size, the cells stretch so that the lanes fill the node, and keep the aspect (width over height).
    std::optional<glm::vec2> cellSize;
    float cellAspect = 1;
    Insets padding;
    glm::vec2 spacing{};
    glm::vec2 alignment = anchor::kTop;  // Where the block of cells sits when it leaves room.
    bool fitContent = false;             // The node is as long as its cells need.
  };

  explicit GridLayout(Config config) : _config(config) {}

  const Config& GetConfig() const { return _config; }
  void SetConfig(const Config& config);

  int LaneCount() const;
  glm::vec2 CellSize() const;

  void Arrange() override;
  std::optional<Axis> FittedAxis() const override;

 private:
  Config _config;
};

}  // namespace coloring
