#include "pages/drawing/fit.h"

#include <algorithm>

#include "pages/geometry/measure.h"

namespace coloring::art {
namespace {

Path AllPoints(const Figure& figure) {
  Path points;
  for (const Mark& mark : figure.Silhouette()) points = Joined(std::move(points), mark.path);
  return points;
}

// The smallest disc around the points, found by edging ever more gently towards the furthest one.
Disc EnclosingDisc(const Path& points) {
  Disc disc{Bounds(points).Center()};
  for (double step = 10; step < 400; ++step) {
    const Point furthest = std::ranges::max(points, {}, [&](Point point) { return glm::distance(point, disc.center); });
    disc.center += (furthest - disc.center) / step;
    disc.radius = glm::distance(furthest, disc.center);
  }
  return disc;
}

// `anchor` is the point that the figure's bounds and the box share, in fractions of their sizes.
Figure Anchored(const Figure& figure, const Box& box, Point anchor) {
  const Box bounds = Bounds(AllPoints(figure));
  const Point ratios = box.Size() / bounds.Size();
  const double scale = std::min(ratios.x, ratios.y);
  const Point at = glm::mix(box.min, box.max, anchor) - glm::mix(bounds.min, bounds.max, anchor) * scale;
  return Figure().Add(figure, {.at = at, .scale = scale});
}

}  // namespace

Figure StoodIn(const Figure& figure, const Box& box) { return Anchored(figure, box, {0.5, 1}); }

Figure CenteredIn(const Figure& figure, const Box& box) { return Anchored(figure, box, {0.5, 0.5}); }

Figure CenteredIn(const Figure& figure, const Disc& disc) {
  const Disc around = EnclosingDisc(AllPoints(figure));
  const double scale = disc.radius / around.radius;
  return Figure().Add(figure, {.at = disc.center - around.center * scale, .scale = scale});
}

}  // namespace coloring::art
