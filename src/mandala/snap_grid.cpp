/*
 * Draws finished lines into a flat array of covered cells, and searches that array outward from a
 * point for a place to snap to. Marking files each newly covered cell under the current line
 * number, which is what lets Undo free one line's cells again. BeginLine therefore has to come
 * before the Mark calls of a line.
 */
#include "mandala/snap_grid.h"

#include <algorithm>
#include <cmath>

namespace coloring {
namespace {

// Of the area that is searched.
constexpr float kLowMargin = 1;
constexpr float kHighMargin = 5;

glm::ivec2 Rounded(glm::vec2 point) { return {RoundToInt(point.x), RoundToInt(point.y)}; }

}  // namespace

SnapGrid::SnapGrid(glm::ivec2 size) : _size(size), _allPointsInLines(static_cast<std::size_t>(size.x) * size.y) {}

void SnapGrid::Mark(std::span<const glm::vec2> points, int rotations) {
  for (std::size_t end = 1; end < points.size() && points[end] != glm::vec2(0); ++end) {
    for (int i = 0; i < rotations; ++i) {
      const float degrees = static_cast<float>(i) / static_cast<float>(rotations) * 360;
      MarkSegment(Rotated(points[end - 1], degrees), Rotated(points[end], degrees));
    }
  }
}

void SnapGrid::MarkSegment(glm::vec2 from, glm::vec2 to) {
  const glm::vec2 start = RotationToCanvasSpace(from), delta = to - from;
  // One step per pixel of the longer axis leaves no gaps: a delta of (10, 4) gives 10 steps, so 11
  // samples.
  const int steps = RoundToInt(std::max(std::abs(delta.x), std::abs(delta.y)));
  if (steps == 0) return;
  std::vector<glm::ivec2>& newlyCovered = _undoLinepointerPoints[_undoCounterForPointsInLines];
  for (int step = 0; step <= steps; ++step) {
    const glm::ivec2 cell = Rounded(start + delta * (static_cast<float>(step) / static_cast<float>(steps)));
    // The bounds come before IsCovered, which indexes unchecked. A cell that is already covered
    // stays with the line that covered it first.
    if (cell.x <= 0 || cell.y <= 0 || cell.x >= _size.x || cell.y >= _size.y || IsCovered(cell)) continue;
    _allPointsInLines[IndexOf(cell)] = true;
    newlyCovered.push_back(cell);
  }
}

void SnapGrid::Undo(int lineNumber) {
  // Extracting removes the entry too, so a second undo of the same number does nothing.
  const auto line = _undoLinepointerPoints.extract(lineNumber);
  if (!line) return;
  for (const glm::ivec2 cell : line.mapped()) _allPointsInLines[IndexOf(cell)] = false;
}

std::optional<glm::vec2> SnapGrid::NearestInDirection(glm::vec2 source, glm::vec2 direction, int reach) const {
  if (glm::length(direction) == 0) return std::nullopt;
  const glm::vec2 origin = RotationToCanvasSpace(source), unit = glm::normalize(direction);
  for (int distance = 1; distance < reach; ++distance) {
    const glm::vec2 offset = unit * static_cast<float>(distance);
    for (const glm::vec2 position : {origin + offset, origin - glm::vec2(Rounded(offset))}) {
      if (const auto hit = CoveredAround(position)) return CanvasToRotationSpace(*hit);
    }
  }
  return std::nullopt;
}

// The two neighbours keep the search from slipping between the cells of a diagonal line.
std::optional<glm::vec2> SnapGrid::CoveredAround(glm::vec2 position) const {
  const glm::vec2 limit = glm::vec2(_size) - kHighMargin;
  // The margins keep the lookups below inside the array, even after adding one and rounding: on a
  // sheet 100 wide, x stays under 95 and the highest column read is 96.
  if (!(position.x > kLowMargin && position.y > kLowMargin && position.x < limit.x && position.y < limit.y))
    return std::nullopt;
  for (const glm::vec2 offset : {glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(0, 1)}) {
    if (IsCovered(Rounded(position + offset))) return position + offset;
  }
  return std::nullopt;
}

}  // namespace coloring
