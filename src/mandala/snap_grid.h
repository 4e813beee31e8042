// Which pixels of the creator's sheet lie on a finished line, so that the ends of a new one can be pulled onto it.
// Points are drawing pixels from the sheet's centre; cells count from its bottom left.
#pragma once

#include <map>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/geometry.h"

namespace coloring {

class SnapGrid {
 public:
  explicit SnapGrid(glm::ivec2 size = {});

  glm::vec2 RotationToCanvasSpace(glm::vec2 point) const { return point + glm::vec2(_size) * 0.5f; }
  glm::vec2 CanvasToRotationSpace(glm::vec2 cell) const { return cell - glm::vec2(_size) * 0.5f; }
  bool IsCovered(glm::ivec2 cell) const { return _allPointsInLines[IndexOf(cell)]; }

  // What is marked from now on belongs to a new line number.
  void BeginLine() { _undoLinepointerPoints[++_undoCounterForPointsInLines].clear(); }
  int LineNumber() const { return _undoCounterForPointsInLines; }

  // Covers the polyline in that many rotations, up to where it reaches the very centre.
  void Mark(std::span<const glm::vec2> points, int rotations);

  // Frees the cells which that line was the first to cover. An unknown number changes nothing.
  void Undo(int lineNumber);

  // The nearest covered place less than `reach` cells ahead or behind; at equal distances, ahead.
  std::optional<glm::vec2> NearestInDirection(glm::vec2 source, glm::vec2 direction, int reach) const;

  void Clear() { *this = SnapGrid(_size); }

 private:
  std::size_t IndexOf(glm::ivec2 cell) const { return static_cast<std::size_t>(cell.y) * _size.x + cell.x; }
  void MarkSegment(glm::vec2 from, glm::vec2 to);
  std::optional<glm::vec2> CoveredAround(glm::vec2 position) const;

  glm::ivec2 _size;
  std::vector<bool> _allPointsInLines;
  int _undoCounterForPointsInLines = 0;
  std::map<int, std::vector<glm::ivec2>> _undoLinepointerPoints;
};

}  // namespace coloring
