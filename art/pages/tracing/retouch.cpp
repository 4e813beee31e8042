#include "pages/tracing/retouch.h"

#include <algorithm>

#include "pages/geometry/measure.h"
#include "pages/ornaments/flowers.h"

namespace coloring::art {

Figure WithoutWater(const Figure& boat) {
  const auto bottom = [](const Mark& mark) { return Bounds(mark.path).max.y; };
  const auto water = std::ranges::max_element(boat.Marks(), {}, bottom);
  Figure dry;
  for (const Mark& mark : boat.Marks()) {
    if (&mark != &*water) dry.Add(mark);
  }
  return dry;
}

Figure WithFlowers(const Figure& figure) {
  constexpr double kBareRadius = 125;  // In the tracing's pixels.
  const std::vector<Mark>& marks = figure.Marks();
  Figure adorned = figure;
  for (auto mark = marks.begin(); mark != marks.end(); ++mark) {
    Disc room = InscribedDisc(mark->path);
    for (auto above = mark + 1; above != marks.end(); ++above)
      room.radius = std::min(room.radius, -Depth(above->path, room.center));
    if (room.radius < kBareRadius) continue;
    // Drawn at the size that it will have on the page, to get the right amount of detail.
    adorned.Add(Zinnia(room.radius * 0.42), {.at = room.center, .scale = 2});
  }
  return adorned;
}

}  // namespace coloring::art
