/*
 * Moves, joins, thins and refines lists of points. Functions that change a path work on their own
 * copy and return it, so calls can be nested. Polar and TurnOf fix the convention the rest relies
 * on: y grows downwards, a turn of 0 points up and 0.25 points right.
 */
#include "pages/geometry/path.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "pages/geometry/measure.h"

namespace coloring::art {
namespace {

constexpr double kInvisible = 0.06;

// Douglas and Peucker's method. Appends all the kept points but the first.
void AppendSimplified(std::span<const Point> points, Path& kept) {
  const auto deviation = [&](Point point) { return DistanceToSegment(point, points.front(), points.back()); };
  const auto furthest = std::ranges::max_element(points, {}, deviation);
  if (deviation(*furthest) < kInvisible) return kept.push_back(points.back());
  // The furthest point belongs to both halves: the first call appends it as its end, the second
  // leaves it out as its start.
  AppendSimplified({points.begin(), furthest + 1}, kept);
  AppendSimplified({furthest, points.end()}, kept);
}

}  // namespace

Point Polar(double radius, double turn) { return radius * Point(std::sin(turn * kTau), -std::cos(turn * kTau)); }

double TurnOf(Point direction) { return std::atan2(direction.x, -direction.y) / kTau; }

Path Posed(Path path, const Pose& pose) {
  const Point right = Polar(pose.scale, pose.turn + 0.25), up = Polar(pose.scale, pose.turn);
  for (Point& point : path) point = pose.at + point.x * right - point.y * up;
  return path;
}

Path Stretched(Path path, Point factors) {
  for (Point& point : path) point *= factors;
  return path;
}

Path Reversed(Path path) {
  std::ranges::reverse(path);
  return path;
}

Path Joined(Path first, const Path& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

Path Symmetric(const Path& half) { return Joined(half, Reversed(Stretched(half, {-1, 1}))); }

Path Subdivided(const Path& path, double step) {
  Path result{path.front()};
  for (std::size_t i = 1; i < path.size(); ++i) {
    // A stretch of 5 with a step of 1.5 gives 4 pieces of 1.25. One of no length gives none, which
    // drops the repeated point.
    const double pieces = std::ceil(glm::distance(path[i - 1], path[i]) / step);
    for (int piece = 1; piece <= pieces; ++piece) result.push_back(glm::mix(path[i - 1], path[i], piece / pieces));
  }
  return result;
}

Path Simplified(const Path& path) {
  if (path.size() < 3) return path;
  Path kept{path.front()};
  AppendSimplified(path, kept);
  return kept;
}

Path Closed(Path path) {
  if (!path.empty()) path.push_back(path.front());
  return path;
}

std::vector<Pose> PosesAlong(const Path& path, double spacing) {
  const double length = Length(path);
  // Rounding the count makes whole steps fit: length 100 at spacing 30 gives 3 steps of 33.3.
  // Starting half a step in makes the gap across a closed path's seam a full step too.
  const double step = length / std::max(1.0, std::round(length / spacing));
  std::vector<Pose> poses;
  double ahead = step / 2;
  for (std::size_t i = 1; i < path.size(); ++i) {
    const Point way = path[i] - path[i - 1];
    const double span = glm::length(way);
    for (; ahead < span; ahead += step) poses.push_back({path[i - 1] + way * ahead / span, TurnOf(way) - 0.25});
    ahead -= span;
  }
  return poses;
}

}  // namespace coloring::art
