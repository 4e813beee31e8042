/*
 * Lays out children in equal cells, filling one line across the lanes before starting the next.
 * Arrange gets its measures from LaneCount and CellSize, and fits the node before it aligns the
 * block, because the alignment depends on the node's size.
 */
#include "engine/widgets/grid_layout.h"

#include <algorithm>

#include "engine/scene/node.h"

namespace coloring {

void GridLayout::SetConfig(const Config& config) {
  _config = config;
  GetNode().Invalidate();
}

int GridLayout::LaneCount() const {
  if (_config.lanes > 0 || !_config.cellSize) return std::max(_config.lanes, 1);
  constexpr float kRoundingSlack = 0.001f;
  const glm::vec2 pitch = glm::max(*_config.cellSize + _config.spacing, 1.f);
  // A line of n cells has n - 1 gaps, so one spacing is added before dividing: a width of 320 with
  // cells of 100 and spacing of 10 gives 330 / 110 = 3 lanes. The slack keeps rounding from losing
  // a lane that fits exactly.
  const glm::vec2 fitting = (InnerSize(_config.padding) + _config.spacing) / pitch + kRoundingSlack;
  return std::max(static_cast<int>(fitting[Across(_config.axis)]), 1);
}

glm::vec2 GridLayout::CellSize() const {
  if (_config.cellSize) return *_config.cellSize;
  const glm::vec2 pitch = (InnerSize(_config.padding) + _config.spacing) / static_cast<float>(LaneCount());
  const glm::vec2 lane = glm::max(pitch - _config.spacing, 0.f);
  return _config.axis == Axis::Vertical ? glm::vec2(lane.x, lane.x / _config.cellAspect)
                                        : glm::vec2(lane.y * _config.cellAspect, lane.y);
}

std::optional<Axis> GridLayout::FittedAxis() const {
  return _config.fitContent ? std::optional(_config.axis) : std::nullopt;
}

void GridLayout::Arrange() {
  const std::vector<Node*> children = ArrangedChildren();
  const int count = static_cast<int>(children.size()), lanes = LaneCount();
  const glm::vec2 cell = CellSize(), pitch = cell + _config.spacing;
  const auto cells = [this](int lane, int line) {
    return _config.axis == Axis::Vertical ? glm::vec2(lane, line) : glm::vec2(line, lane);
  };

  // The division rounds up, so 7 children in 3 lanes take 3 lines. Without children the size along
  // the axis would be minus one spacing, hence the clamp.
  const glm::vec2 block = glm::max(cells(lanes, (count + lanes - 1) / lanes) * pitch - _config.spacing, 0.f);
  if (_config.fitContent) FitLength(_config.axis, block[Along(_config.axis)], _config.padding);
  const glm::vec2 origin = AlignedOffset(InnerSize(_config.padding) - block, _config.alignment);
  for (int i = 0; i < count; ++i)
    Place(*children[i], origin + cells(i % lanes, i / lanes) * pitch, cell, _config.padding);
}

}  // namespace coloring
