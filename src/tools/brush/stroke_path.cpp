/*
 * Grows a curve one touch point at a time. Add redraws the last stretch as a spline, then moves
 * _splineStartIndex past the first interval of that stretch, which from then on stays fixed; the
 * rest is provisional, as the next point still bends it. Add checks neither distance nor length,
 * so IsFarEnough and IsFull are for the caller to ask.
 */
#include "tools/brush/stroke_path.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/gfx/spline.h"

namespace coloring {
namespace {

constexpr float kOpenedCornerLength = 0.8f;  // Of the thickness.
constexpr int kFewestPointsForACorner = 3;

}  // namespace

std::optional<glm::vec2> OptimizeAngle(glm::vec2 prevPrev, glm::vec2 prev, glm::vec2 next, float thickness,
                                       const StrokeTuning& tuning) {
  const float turn = SignedAngle(prev - prevPrev, next - prev);
  // The opening is what the turn lacks to a full reversal. With the defaults, a turn of 170 leaves
  // 10, between 0 and 20, so the new direction turns by 160 to the same side. An exact reversal
  // leaves 0 and is not touched.
  const float opening = 180 - std::abs(turn), widest = static_cast<float>(tuning.maxOptimizationAngle);
  if (opening <= static_cast<float>(tuning.minOptimizationAngle) || opening >= widest) return std::nullopt;
  const glm::vec2 direction = Rotated(glm::normalize(prev - prevPrev), std::copysign(180 - widest, turn));
  return prev + direction * kOpenedCornerLength * thickness;
}

StrokePath::StrokePath(const StrokeTuning& tuning, glm::vec2 start)
    : _tuning(tuning), _linePoints{start}, _splinePoints{start} {}

bool StrokePath::IsFarEnough(glm::vec2 point, float thickness) const {
  return glm::distance(_linePoints.back(), point) > thickness * _tuning.minLineSegmentLengthAsFactorOfThickness;
}

bool StrokePath::IsFull() const {
  const int segments = _tuning.numberOfSegmentsBetweenPoints;
  const int finest = std::max(segments, _tuning.numberOfSegmentsBetweenPointsOnOptimizedCorner);
  // By default the tail spans 2 intervals of up to 7 segments, so the path is full from start
  // index 286, or at 59 touch points if that comes first.
  const int longestTail = finest * (_tuning.noOfPointsForSplineCalculation - 1);
  return segments * std::ssize(_linePoints) > kMaxNumberOffPointsPerLine - 2 * segments ||
         _splineStartIndex + longestTail >= kMaxNumberOffPointsPerLine;
}

void StrokePath::Add(glm::vec2 point, float thickness) {
  if (std::ssize(_linePoints) >= kFewestPointsForACorner) {
    const auto opened = OptimizeAngle(_linePoints.end()[-2], _linePoints.back(), point, thickness, _tuning);
    _cornerIncreasedOnThisPoint = opened.has_value();
    point = opened.value_or(point);
  }
  _linePoints.push_back(point);
  if (std::ssize(_linePoints) < _tuning.noOfPointsForSplineCalculation) {
    _splinePoints = _linePoints;
    return;
  }
  const int segments = SegmentsPerInterval();
  RedrawTail(_splineStartIndex, _tuning.noOfPointsForSplineCalculation, segments);
  _splineStartIndex += segments;
  // Must follow the redraw, which needs the old flags. Passing the flag on gives the interval
  // after an opened corner the finer division too.
  _cornerIncreasedOnPreviousPoint = std::exchange(_cornerIncreasedOnThisPoint, false);
}

StrokePath StrokePath::ContinueTowards(glm::vec2 next) {
  // Needs at least two touch points. Only the last interval is redrawn, and the new path remembers
  // the second last point to steer its own first interval.
  RedrawTail(_splineStartIndex, _tuning.noOfPointsForSplineCalculation - 1, _tuning.numberOfSegmentsBetweenPoints,
             next);
  StrokePath continuation(_tuning, _linePoints.back());
  continuation._pointBeforeStart = _linePoints.end()[-2];
  return continuation;
}

int StrokePath::SegmentsPerInterval() const {
  return _cornerIncreasedOnThisPoint || _cornerIncreasedOnPreviousPoint
             ? _tuning.numberOfSegmentsBetweenPointsOnOptimizedCorner
             : _tuning.numberOfSegmentsBetweenPoints;
}

void StrokePath::RedrawTail(int index, int count, int segmentsPerInterval, std::optional<glm::vec2> next) {
  // The neighbours on either side only steer the curve; without them it would kink at every touch point.
  const auto first = _linePoints.end() - count;
  const std::optional<glm::vec2> before = first == _linePoints.begin() ? _pointBeforeStart : first[-1];
  std::vector<glm::vec2> through(first, _linePoints.end());
  if (before) through.insert(through.begin(), *before);
  if (next) through.push_back(*next);

  // Three points and one before them make 4, so 5 segments give 16 curve points; dropping the
  // first 5 leaves 11, which begin at the first of the three.
  std::vector<glm::vec2> spline(segmentsPerInterval * (through.size() - 1) + 1);
  WriteSpline(through, spline);
  _splinePoints.resize(index);
  _splinePoints.insert(_splinePoints.end(), spline.begin() + (before ? segmentsPerInterval : 0),
                       spline.end() - (next ? segmentsPerInterval : 0));
}

}  // namespace coloring
