/*
 * Computes spawn positions, drag steps and snapped angles from plain numbers; only the grid keeps
 * state, the index of its next cell.
 */
#include "tools/stamp/stamp_rules.h"

#include <algorithm>
#include <cmath>

namespace coloring {

SpawnGrid::SpawnGrid(glm::ivec2 screenSize, glm::vec2 edges) : _cell(0.1f * static_cast<float>(screenSize.y)) {
  const auto width = static_cast<float>(screenSize.x);
  const int twoThirds = 2 * (screenSize.y / 3);
  // At least one column, since Next divides by this. A screen of 2000 by 1600 has cells of 160 and
  // 1200 / 160, so 7 columns, the first centred at x = 520.
  _columns = std::max(1, static_cast<int>((edges[1] * width - edges[0] * width) / _cell));
  _firstCell = {(width - static_cast<float>(_columns - 1) * _cell) / 2, static_cast<float>(twoThirds) + _cell};
}

glm::vec2 SpawnGrid::Next() {
  constexpr int kRows = 3;
  // With 7 columns, index 8 is the second column, one row below the first.
  const glm::ivec2 cell{_next % _columns, -(_next / _columns)};
  _next = (_next + 1) % (kRows * _columns);
  return _firstCell + glm::vec2(cell) * _cell;
}

glm::vec2 DraggedPosition(glm::vec2 stamp, glm::vec2 previousFinger, glm::vec2 finger) {
  constexpr float kMostDamping = 4, kPixelsPerDampingStep = 10, kPull = 1.0f / 20;
  const glm::vec2 move = finger - previousFinger;
  // A move of 10 pixels is divided by 3. Beyond 30 pixels the other branch applies, so the divisor
  // never gets near zero.
  const float damping = kMostDamping - glm::length(move) / kPixelsPerDampingStep;
  return damping < 1 ? stamp + move + (finger - stamp) * kPull : stamp + move / damping;
}

float SnappedToQuarterTurn(float degrees, float tolerance) {
  // With a tolerance of 5, 87 degrees becomes 90, but 80 stays.
  const float quarterTurn = std::round(degrees / 90) * 90;
  return std::abs(quarterTurn - degrees) < tolerance ? quarterTurn : degrees;
}

}  // namespace coloring
