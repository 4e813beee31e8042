// Outlines as lists of points, in page pixels from the page's centre, y down. Angles are turns, clockwise from up.
#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include <numbers>
#include <vector>

namespace coloring::art {

using Point = glm::dvec2;

// Whoever uses a path decides whether its ends join.
using Path = std::vector<Point>;

inline constexpr double kTau = 2 * std::numbers::pi;

struct Disc {
  Point center{};
  double radius = 0;
};

struct Box {
  Point min{}, max{};

  Point Center() const { return (min + max) / 2.0; }
  Point Size() const { return max - min; }
};

// Scales, then turns, then moves.
struct Pose {
  Point at{};
  double turn = 0;
  double scale = 1;
};

Point Polar(double radius, double turn);
double TurnOf(Point direction);

Path Posed(Path path, const Pose& pose);
Path Stretched(Path path, Point factors);
Path Reversed(Path path);
Path Joined(Path first, const Path& second);

// The whole outline of a shape of which `half` is one side of the y axis.
Path Symmetric(const Path& half);

// The same open path with points added, so that none is further than `step` from the next.
Path Subdivided(const Path& path, double step);

// The same open path without the points that make no visible difference.
Path Simplified(const Path& path);

// The path with its first point repeated at the end.
Path Closed(Path path);

// About `spacing` apart along an open path, each turned so that up is to the left of the way.
std::vector<Pose> PosesAlong(const Path& path, double spacing);

}  // namespace coloring::art
