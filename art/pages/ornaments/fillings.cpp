/*
 * Decorates an outline according to the room inside it, measured as the radius of its largest
 * inscribed disc. The public fillings check that room and fall back to simpler ones, down to
 * Plain, so a caller can pass any of them for a shape of unknown size. Bordered handles the common
 * case of a strip around a centrepiece, and the With functions draw the centrepiece.
 */
#include "pages/ornaments/fillings.h"

#include <algorithm>

#include "pages/geometry/inset.h"
#include "pages/geometry/measure.h"
#include "pages/geometry/shapes.h"
#include "pages/ornaments/flowers.h"

namespace coloring::art {
namespace {

constexpr double kSmallestRadius = 9.5;

double Roominess(const Path& outline) { return InscribedDisc(outline).radius; }

// `filling` inside a plain strip if there is room for both, or else alone.
Figure Bordered(const Path& outline, double neededRadius, Filling filling) {
  if (Roominess(outline) < kStrip + neededRadius) return filling(outline);
  return Plain(outline).Add(filling(Inset(outline, kStrip)));
}

Figure WithBead(const Path& outline) {
  const Disc room = InscribedDisc(outline);
  if (room.radius < 2 * kSmallestRadius) return Plain(outline);
  return Plain(outline).Add(Nested(Circle({room.center, std::max(kSmallestRadius, room.radius * 0.52)})));
}

Figure WithDrop(const Path& outline) {
  const Disc room = InscribedDisc(outline);
  if (room.radius < 21) return WithBead(outline);
  const Path drop = Symmetric(Curve("M0,-.85 C.15,-.5 .46,-.2 .46,.15 C.46,.45 .22,.6 0,.6"));
  return Plain(outline).Detail(Posed(drop, {.at = room.center, .scale = room.radius}));
}

Figure WithFlower(const Path& outline) {
  const Disc room = InscribedDisc(outline);
  if (room.radius < 35) return Jewelled(outline);
  return Plain(outline).Add((room.radius < 62 ? Blossom : Daisy)(room.radius - 9), {room.center});
}

// The rays fan out from a foot 1.1 radii below the centre, but not below the bounding box. One ray
// per side gives turns of -0.08, 0 and 0.08. They are twice as long as the box is high, so they
// pass the outline and the window trims them.
Figure WithRays(const Path& outline) {
  const Box box = Bounds(outline);
  const Disc room = InscribedDisc(outline);
  if (room.radius < 24) return Split(outline);
  const Point foot(room.center.x, std::min(box.max.y, room.center.y + 1.1 * room.radius));
  const int perSide = room.radius < 40 ? 1 : 2;
  Figure rays;
  for (int i = -perSide; i <= perSide; ++i) rays.Line({foot, foot + Polar(2 * box.Size().y, i * 0.16 / (perSide + 1))});
  return Figure().Window(outline, rays.Detail(Circle({foot, room.radius * 0.62})));
}

}  // namespace

Figure Plain(const Path& outline) { return Figure().Shape(outline); }

Figure Echoed(const Path& outline) {
  if (Roominess(outline) < kStrip + kSmallestRadius) return Plain(outline);
  return Plain(outline).Detail(Inset(outline, kStrip));
}

// The step is at least a quarter of the room, so there are at most three inner outlines. A room of
// 80 gives depths of 20, 40 and 60, and a room of 40 gives just 17.
Figure Nested(const Path& outline) {
  Figure figure = Plain(outline);
  const double room = Roominess(outline);
  const double step = std::max(kStrip + 2, room / 4);
  for (double depth = step; depth < room - kSmallestRadius; depth += step) figure.Detail(Inset(outline, depth));
  return figure;
}

Figure Jewelled(const Path& outline) { return Bordered(outline, 2 * kSmallestRadius, WithBead); }

Figure Seeded(const Path& outline) { return Bordered(outline, 21, WithDrop); }

Figure Flowered(const Path& outline) { return Bordered(outline, 40, WithFlower); }

Figure Fanned(const Path& outline) { return Bordered(outline, 26, WithRays); }

Figure Split(const Path& outline) {
  if (Roominess(outline) < 13) return Plain(outline);
  const Box box = Bounds(outline);
  return Figure().Window(outline, Figure().Line({{box.Center().x, box.min.y}, {box.Center().x, box.max.y}}));
}

// The veins are built around x = 0 because Pair mirrors there, and then moved to the middle of the
// box. A height of 240 gives a step of 40. Each vein gets steeper towards the edge.
Figure Veined(const Path& outline) {
  if (Roominess(outline) < 21) return Split(outline);
  const Box box = Bounds(outline);
  const double half = box.Size().x / 2, step = std::max(30.0, box.Size().y / 6);
  Figure veins = Figure().Line({{0, box.min.y}, {0, box.max.y}});
  for (double y = box.min.y + 1.4 * step; y < box.max.y - step / 2; y += step) {
    veins.Pair(Figure().Line(Plot(10, [&](double t) { return Point(half * t, y - half * t * (0.5 + 0.4 * t)); })));
  }
  return Figure().Window(outline, Figure().Add(veins, {{box.Center().x, 0}}));
}

Figure Frilled(const Path& outline) {
  if (Roominess(outline) < 50) return Seeded(outline);
  return Plain(outline).Detail(Scalloped(Closed(Inset(outline, 26)), 32)).Add(WithBead(Inset(outline, 34)));
}

// Beads of radius 9.5 run along the middle of a border 34 wide, which leaves 7.5 on either side
// and about 15 between neighbours.
Figure Studded(const Path& outline) {
  constexpr double kBorder = 34;
  if (Roominess(outline) < kBorder + 16) return Jewelled(outline);
  Figure figure = Plain(outline);
  for (const Pose& pose : PosesAlong(Closed(Inset(outline, kBorder / 2)), kBorder))
    figure.Detail(Circle({pose.at, kSmallestRadius}));
  return figure.Add(Seeded(Inset(outline, kBorder)));
}

// The inner polygon has its corners halfway from the centre to the outer ones, and a line joins
// each pair. The path must hold just the corners, since each of its points gets a line.
Figure Faceted(const Path& polygon) {
  const Disc room = InscribedDisc(polygon);
  Figure figure = Plain(polygon);
  if (room.radius < 24) return figure;
  Path table;
  for (const Point corner : polygon) {
    table.push_back(glm::mix(room.center, corner, 0.5));
    figure.Line({corner, table.back()});
  }
  return figure.Detail(table);
}

}  // namespace coloring::art
