/*
 * Turns formulas and short curve descriptions into lists of points. Plot samples a function at
 * even steps, both ends included; arcs, spirals and Bezier curves are built on it. Circles,
 * rounded rectangles and scallops are in turn made from arcs, while Curve chains straight and bent
 * pieces read from text.
 */
#include "pages/geometry/shapes.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>

#include "pages/geometry/measure.h"

namespace coloring::art {
namespace {

constexpr int kBezierSteps = 24;

Path Bezier(const Path& controls) {
  return Plot(kBezierSteps, [&](double t) {
    // De Casteljau's method: blending neighbours leaves one point fewer each round, and the last
    // one lies on the curve at t.
    Path points = controls;
    for (; points.size() > 1; points.pop_back()) {
      for (std::size_t i = 0; i + 1 < points.size(); ++i) points[i] = glm::mix(points[i], points[i + 1], t);
    }
    return points.front();
  });
}

}  // namespace

Path Plot(int steps, const std::function<Point(double)>& pointAt) {
  Path path;
  for (int i = 0; i <= steps; ++i) path.push_back(pointAt(static_cast<double>(i) / steps));
  return path;
}

Path Curve(std::string_view data) {
  std::istringstream in{std::string(data)};
  const auto read = [&] {
    Point point;
    // `ignore` skips the one character between the coordinates, such as the comma in `.2,-.98`.
    if (!(in >> point.x).ignore() || !(in >> point.y)) throw std::invalid_argument("bad curve: " + in.str());
    return point;
  };
  Path path;
  for (char command; in >> command;) {
    if (command == 'M' || command == 'L') {
      path.push_back(read());
      continue;
    }
    // Braces evaluate their items from left to right, so the reads follow the text. The curve
    // starts at the last point, so an M must come before it.
    Path controls{path.back(), read(), read()};
    if (command == 'C') controls.push_back(read());
    path.pop_back();
    path = Joined(std::move(path), Bezier(controls));
  }
  return path;
}

Path Arc(const Disc& disc, double fromTurn, double toTurn) {
  // With steps growing as the root of the radius, chords stray from the circle by at most about
  // 0.06 at any size. A full circle of radius 100 gets 92 steps.
  const int steps = 2 + static_cast<int>(std::abs(toTurn - fromTurn) * 9 * std::sqrt(disc.radius));
  return Plot(steps, [&](double t) { return disc.center + Polar(disc.radius, std::lerp(fromTurn, toTurn, t)); });
}

Path Circle(const Disc& disc) {
  Path circle = Arc(disc, 0, 1);
  circle.pop_back();
  return circle;
}

Path Ellipse(Point center, Point radii) {
  const double radius = std::max(radii.x, radii.y);
  return Posed(Stretched(Circle(radius), radii / radius), {center});
}

Path Rectangle(const Box& box, double cornerRadius) {
  const Point min = box.min + cornerRadius, max = box.max - cornerRadius;
  Path corners{{max.x, min.y}, max, {min.x, max.y}, min};
  if (cornerRadius == 0) return corners;
  Path path;
  for (int i = 0; i < 4; ++i) path = Joined(path, Arc({corners[i], cornerRadius}, i / 4.0, (i + 1) / 4.0));
  return path;
}

Path Square(double halfSide, double cornerRadius) {
  return Rectangle({Point(-halfSide), Point(halfSide)}, cornerRadius);
}

Path Polygon(int corners, double radius) {
  Path path;
  for (double i = 0; i < corners; ++i) path.push_back(Polar(radius, i / corners));
  return path;
}

Path Star(int points, double radius, double innerRadius) {
  Path path = Polygon(2 * points, radius);
  for (std::size_t i = 1; i < path.size(); i += 2) path[i] *= innerRadius / radius;
  return path;
}

Path Heart(double radius) {
  static const Path unit = Symmetric(Curve("M0,-.45 C.2,-.98 .95,-.85 .95,-.22 C.95,.25 .35,.6 0,.95"));
  return Posed(unit, {.scale = radius});
}

Path Spiral(double radius, double windings) {
  return Plot(static_cast<int>(64 * windings), [&](double t) { return Polar(radius * t, windings * (t - 1)); });
}

Path Scalloped(const Path& path, double width) {
  constexpr double kBulge = 0.21;  // Turns of a circle to each side of a bump's top.
  const double bumps = std::max(1.0, std::round(Length(path) / width));
  const std::vector<Pose> halves = PosesAlong(path, Length(path) / bumps);
  Path dips;
  for (const Pose& pose : halves) dips.push_back(pose.at);
  // The dips begin and end half a bump from the path's ends. Closing them adds the bump across the
  // seam; an open path gets one bump less.
  if (path.front() == path.back()) dips = Closed(dips);
  Path result;
  for (std::size_t i = 1; i < dips.size(); ++i) {
    const Point chord = dips[i] - dips[i - 1];
    // Seen from the centre, half the chord spans 0.21 turns, or 75.6 degrees, so a chord of 34
    // gives a radius of about 17.6.
    const double radius = glm::length(chord) / 2 / std::sin(kBulge * kTau), top = TurnOf(chord) - 0.25;
    result = Joined(result, Arc({dips[i] - Polar(radius, top + kBulge), radius}, top - kBulge, top + kBulge));
  }
  return result;
}

}  // namespace coloring::art
