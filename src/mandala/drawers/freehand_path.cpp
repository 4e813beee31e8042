/*
 * Builds a smooth curve from touch points as they arrive. Add replaces just the tail of the curve
 * and leaves the settled part as it is. The start point stays in front of the splined part, so it
 * can be moved at any time, while a moved end lasts until the next Add.
 */
#include "mandala/drawers/freehand_path.h"

#include <algorithm>
#include <array>

#include "engine/gfx/spline.h"

namespace coloring {
namespace {

constexpr int kNumberOfSegmentsBetweenPoints = 4;
constexpr int kNoOfPointsForSplineCalculation = 4;
constexpr int kMostSplinePoints = 600;

}  // namespace

std::span<const glm::vec2> FreehandPath::getPointsForSplineCalculation() const {
  return std::span(_linePoints).last(std::min<std::size_t>(kNoOfPointsForSplineCalculation, _linePoints.size()));
}

// Turns true at 149 touch points, since (149 + 2) * 4 = 604; the curve then holds 590 points.
bool FreehandPath::IsFull() const {
  return (std::ssize(_linePoints) + 2) * kNumberOfSegmentsBetweenPoints > kMostSplinePoints;
}

void FreehandPath::Add(glm::vec2 point) {
  _linePoints.push_back(point);
  if (std::ssize(_linePoints) <= kNoOfPointsForSplineCalculation) {
    _splinePoints = _linePoints;
    return;
  }
  std::array<glm::vec2, kNumberOfSegmentsBetweenPoints*(kNoOfPointsForSplineCalculation - 1) + 1> piece{};
  WriteSpline(getPointsForSplineCalculation(), piece);

  // The piece's first interval lacks its earlier neighbour, with which the piece before has already drawn it.
  const bool isFirstPiece = std::ssize(_linePoints) == kNoOfPointsForSplineCalculation + 1;
  const int kept = isFirstPiece ? 0 : kNumberOfSegmentsBetweenPoints;
  // _splineStartIndex is where the new piece's first point belongs. With the fifth touch point the
  // curve is cut to 1 point and gains all 13; with the sixth it is cut to 5 + 4 = 9 and gains the
  // piece's last 9, which makes 18.
  _splinePoints.resize(_splineStartIndex + kept);
  _splinePoints.insert(_splinePoints.end(), piece.begin() + kept, piece.end());
  _splineStartIndex += kNumberOfSegmentsBetweenPoints;
}

// Walks back from the end and measures straight distances, not the length along the curve.
int FreehandPath::LastIndexBeyond(float distance) const {
  int index = static_cast<int>(_splinePoints.size()) - 1;
  while (index > 0 && glm::distance(_splinePoints[index], _splinePoints.back()) <= distance) --index;
  return index;
}

}  // namespace coloring
