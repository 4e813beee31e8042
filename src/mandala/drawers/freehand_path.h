// The curve of a freehand line: a polyline at first, and from the fifth point on a spline through the latest four.
#pragma once

#include <span>
#include <vector>

#include "engine/core/geometry.h"

namespace coloring {

class FreehandPath {
 public:
  explicit FreehandPath(glm::vec2 start = {}) : _linePoints{start}, _splinePoints{start} {}

  const std::vector<glm::vec2>& TouchPoints() const { return _linePoints; }
  const std::vector<glm::vec2>& Curve() const { return _splinePoints; }
  std::span<const glm::vec2> getPointsForSplineCalculation() const;

  bool IsFull() const;
  void Add(glm::vec2 point);

  void MoveStart(glm::vec2 point) { _linePoints.front() = _splinePoints.front() = point; }
  void MoveEnd(glm::vec2 point) { _splinePoints.back() = point; }

  // The index of the curve's last point that is further than that from its end; 0 if there is none.
  int LastIndexBeyond(float distance) const;

 private:
  std::vector<glm::vec2> _linePoints;
  std::vector<glm::vec2> _splinePoints;
  int _splineStartIndex = 1;
};

}  // namespace coloring
