#include "tools/fill/fill_reach.h"

#include <algorithm>

namespace coloring {

FillReach::FillReach(std::span<const PixelRun> shape) {
  const PixelRect bounds = BoundsOf(shape);
  _origin = bounds.min - 1;
  PixelMask area(bounds.size + 2);
  for (const PixelRun& run : shape) area.Set({run.y - _origin.y, run.begin - _origin.x, run.end - _origin.x});
  _mask = area.GrownInto(area.Inverted());
}

bool FillReach::Meets(std::span<const PixelRun> runs) const {
  return std::ranges::any_of(runs, [this](const PixelRun& run) { return Meets(run); });
}

bool FillReach::Meets(const Rect& rect) const {
  if (rect.IsEmpty()) return false;
  const glm::ivec2 min(glm::floor(rect.min)), max(glm::ceil(rect.max));
  for (int y = std::max(min.y, _origin.y); y < std::min(max.y, _origin.y + _mask.Size().y); ++y) {
    if (Meets(PixelRun{y, min.x, max.x})) return true;
  }
  return false;
}

bool FillReach::Meets(PixelRun run) const {
  const int y = run.y - _origin.y;
  const int begin = std::max(run.begin - _origin.x, 0), end = std::min(run.end - _origin.x, _mask.Size().x);
  return y >= 0 && y < _mask.Size().y && begin < end && _mask.FirstSet({y, begin, end}) < end;
}

}  // namespace coloring
