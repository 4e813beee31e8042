/*
 * Builds the small pieces of faces, limbs and fillings, mostly by turning a curve into a shape or
 * line of a figure. Turns count clockwise from straight up and y grows downwards, so 0.5 is the
 * bottom of a circle.
 */
#include "pages/ornaments/parts.h"

#include "pages/drawing/tiling.h"
#include "pages/geometry/inset.h"
#include "pages/geometry/shapes.h"

namespace coloring::art {

Figure Piece(std::string_view outline) { return Figure().Shape(Curve(outline)); }

Figure Stroke(std::string_view line) { return Figure().Line(Curve(line), kPen); }

Path Whole(std::string_view half) { return Symmetric(Curve(half)); }

Figure Oval(Point center, Point radii, double turn) {
  return Figure().Shape(Posed(Ellipse({}, radii), {center, turn}));
}

Path Limb(std::string_view spine, double startWidth, double endWidth) {
  const Path path = Curve(spine);
  Path outline = Ribbon(path, startWidth, endWidth);
  const double heading = TurnOf(path.back() - path[path.size() - 2]);
  // A half circle around the end of the spine. Its heading comes from the last two points, so the
  // path needs at least two.
  const Path tip = Arc({path.back(), endWidth / 2}, heading - 0.25, heading + 0.25);
  // The outline runs along one side first, so the tip goes in after as many points as the spine
  // has.
  outline.insert(outline.begin() + std::ssize(path), tip.begin(), tip.end());
  return outline;
}

Figure Eye(Point center, double radius) {
  const Disc glint{center + Point(0.28, -0.3) * radius, std::max(5.0, radius * 0.36)};
  return Figure().Solid(Circle({center, radius})).Add({Mark::Kind::Blank, Circle(glint), 0});
}

Figure Eyes(Point right, double radius) { return Eye(right, radius).Add(Eye({-right.x, right.y}, radius)); }

Figure Smile(Point center, double halfWidth) {
  // With a half width of 24 the circle has radius 30 and its centre 24 higher, so the middle dips
  // 6 below `center` and the ends rise about 6 above it.
  return Figure().Line(Arc({center - Point(0, halfWidth), halfWidth * 1.25}, 0.35, 0.65), kPen);
}

Figure HappyFace(double radius) {
  return Eyes(Point(0.38, -0.08) * radius, 0.11 * radius + 5)
      .Pair(Oval(Point(0.6, 0.32) * radius, Point(0.1, 0.07) * radius + 5.0))
      .Add(Smile({0, 0.38 * radius}, 0.24 * radius));
}

Figure Snout(double y) {
  const Figure snout = Figure().Pair(Stroke("M0,16 C0,52 40,56 50,32")).Shape(Whole("M0,-17 C40,-17 30,10 0,20"));
  return Figure().Add(snout, {{0, y}});
}

Figure Hoops(double spacing, double sag) {
  Figure hoops;
  for (double y = -7 * spacing; y <= 7 * spacing; y += spacing) {
    // The middle stays at `y`, and the ends, 400 to either side, are higher by `sag`.
    hoops.Line(Plot(40, [&](double t) { return Point(800 * (t - 0.5), y - 4 * sag * (t - 0.5) * (t - 0.5)); }), kPen);
  }
  return hoops;
}

Figure Plumage(double radius) {
  const Figure feather = Figure().Line(Arc({{}, radius}, 0.25, 0.75));
  return Tiled({{2 * radius, radius}, true}, feather);
}

}  // namespace coloring::art
