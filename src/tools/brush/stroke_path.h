// Turns the touch points of one line into a smooth curve, as they come in.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/geometry.h"

namespace coloring {

struct StrokeTuning {
  int numberOfSegmentsBetweenPoints = 5;
  int numberOfSegmentsBetweenPointsOnOptimizedCorner = 7;
  int noOfPointsForSplineCalculation = 3;
  float minLineSegmentLengthAsFactorOfThickness = 0.3f;

  // A turn that falls short of doubling back by an angle between these two is opened to the larger one.
  int minOptimizationAngle = 0;
  int maxOptimizationAngle = 20;
};

// Where `next` has to go instead, if the turn to it is too sharp.
std::optional<glm::vec2> OptimizeAngle(glm::vec2 prevPrev, glm::vec2 prev, glm::vec2 next, float thickness,
                                       const StrokeTuning& tuning);

class StrokePath {
 public:
  static constexpr int kMaxNumberOffPointsPerLine = 300;

  StrokePath(const StrokeTuning& tuning, glm::vec2 start);

  const std::vector<glm::vec2>& TouchPoints() const { return _linePoints; }
  const std::vector<glm::vec2>& Curve() const { return _splinePoints; }

  bool IsFarEnough(glm::vec2 point, float thickness) const;
  bool IsFull() const;
  void Add(glm::vec2 point, float thickness);

  // Bends the end towards `next`, and gives the path that carries on from there without a kink.
  StrokePath ContinueTowards(glm::vec2 next);

 private:
  int SegmentsPerInterval() const;

  // Replaces the curve from `index` on by the spline through the last `count` touch points.
  void RedrawTail(int index, int count, int segmentsPerInterval, std::optional<glm::vec2> next = std::nullopt);

  StrokeTuning _tuning;
  std::optional<glm::vec2> _pointBeforeStart;
  std::vector<glm::vec2> _linePoints;
  std::vector<glm::vec2> _splinePoints;
  int _splineStartIndex = 0;
  bool _cornerIncreasedOnThisPoint = false;
  bool _cornerIncreasedOnPreviousPoint = false;
};

}  // namespace coloring
