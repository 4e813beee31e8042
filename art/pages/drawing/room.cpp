/*
 * Tracks free space as a grid of spots with clear radii. The constructor measures them against the
 * outline, `Avoid` shrinks them around a drawn figure, and `Strew` shrinks them around each thing
 * it places. Radii never grow back, so whatever must be avoided has to be passed in before
 * strewing.
 */
#include "pages/drawing/room.h"

#include <algorithm>
#include <array>

#include "pages/geometry/measure.h"

namespace coloring::art {
namespace {

constexpr double kGridStep = 10;
constexpr double kGap = 13;
constexpr double kLargestRadius = 160;

}  // namespace

Room::Room(const Path& outline) {
  const Path simple = Simplified(outline);
  const Box box = Bounds(simple);
  for (double y = box.min.y; y < box.max.y; y += kGridStep) {
    for (double x = box.min.x; x < box.max.x; x += kGridStep) {
      if (const double depth = Depth(simple, {x, y}); depth > 0)
        _spots.push_back({{x, y}, std::min(depth, kLargestRadius)});
    }
  }
}

Room& Room::Avoid(const Figure& figure) {
  for (const Mark& mark : figure.Silhouette()) {
    const Box box = Bounds(mark.path);
    for (Disc& spot : _spots) {
      // The distance to the bounding box is never more than that to the mark, so a box beyond the
      // clear radius rules out any change and spares the costlier `Depth`.
      if (glm::distance(spot.center, glm::clamp(spot.center, box.min, box.max)) >= spot.radius) continue;
      // Depth is negative outside a path. A spot inside one gets a negative radius and is never
      // chosen again.
      spot.radius = std::min(spot.radius, -Depth(mark.path, spot.center));
    }
  }
  return *this;
}

Figure Room::Strew(const std::vector<Strewing>& strewings, Dice& dice) {
  Figure figure;
  for (const auto& [trinket, radius, count] : strewings) {
    for (int i = 0; i < count; ++i) {
      const std::optional<Point> place = Take(radius, dice);
      // Room only shrinks, so further tries at this radius would fail too; the next strewing may
      // still fit.
      if (!place) break;
      figure.Add(trinket(radius, dice), {*place});
    }
  }
  return figure;
}

// The roomiest of a few random spots, which spreads things more evenly than chance alone.
std::optional<Point> Room::Take(double radius, Dice& dice) {
  std::vector<Disc> fitting;
  std::ranges::copy_if(_spots, std::back_inserter(fitting), [&](Disc spot) { return spot.radius >= radius + kGap; });
  if (fitting.empty()) return std::nullopt;
  const std::array draws{dice.OneOf(fitting), dice.OneOf(fitting), dice.OneOf(fitting)};
  const Point place = std::ranges::max(draws, {}, &Disc::radius).center;
  // With a thing of radius 30 placed 100 away, a spot keeps at most 70, enough for a radius of 57
  // plus the gap.
  for (Disc& spot : _spots) spot.radius = std::min(spot.radius, glm::distance(spot.center, place) - radius);
  return place;
}

}  // namespace coloring::art
