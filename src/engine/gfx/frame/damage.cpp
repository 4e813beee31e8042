/*
 * Compares two draw lists and gathers the pixels that may differ. What both have at the back is
 * skipped; the rest is paired up by identity, walking forward through both lists. Unpaired items
 * add all their bounds, paired ones only what changed. Everything passes through one collector,
 * which merges rectangles as they come and so never holds more than its limit.
 */
#include "engine/gfx/frame/damage.h"

#include <algorithm>
#include <unordered_map>

namespace coloring {
namespace {

// Each rectangle costs a walk through the draw list, which is worth about this many pixels.
constexpr int kAreaOfAWalk = 100 * 100;
constexpr std::size_t kMaxAreas = 4;

class Damage {
 public:
  void Add(PixelRect area) {
    if (area.IsEmpty()) return;
    // Pixels that a merger would repaint needlessly. Two 100 by 100 squares with 200 pixels
    // between them have a union of 40000 and a waste of 20000, so they stay apart while there is
    // room. Overlap makes it negative, and they merge.
    const auto waste = [&](PixelRect other) { return area.Union(other).Area() - area.Area() - other.Area(); };
    const auto nearest = std::ranges::min_element(_areas, {}, waste);
    if (nearest == _areas.end() || (waste(*nearest) > kAreaOfAWalk && _areas.size() < kMaxAreas)) {
      return _areas.push_back(area);
    }
    const PixelRect merged = area.Union(*nearest);
    _areas.erase(nearest);
    // The merged rectangle may now be close to another one, so it is added anew. Each round takes
    // one out first, so this ends.
    Add(merged);
  }

  void Add(DrawItems items) {
    for (const DrawItem& item : items) Add(item.bounds);
  }

  void AddChange(const DrawItem& before, const DrawItem& after) {
    if (before.LooksLike(after)) return;
    const bool comparable = before.IsDrawnLike(after) && before.mesh->shading == Shading::Line;
    // A line that grows damages only its end.
    const std::size_t shared = comparable ? SharedIndices(*before.mesh, *after.mesh) : 0;
    Add(PixelsFrom(before, shared));
    Add(PixelsFrom(after, shared));
  }

  const std::vector<PixelRect>& Areas() const { return _areas; }

 private:
  static std::size_t SharedIndices(const Mesh& a, const Mesh& b) {
    const auto same = [&](std::uint32_t i, std::uint32_t j) { return a.vertices[i] == b.vertices[j]; };
    // Vertices are compared by value, whatever their index. The count is rounded down to whole
    // triangles: 8 equal indices give 6.
    return (std::ranges::mismatch(a.indices, b.indices, same).in1 - a.indices.begin()) / 3 * 3;
  }

  static PixelRect PixelsFrom(const DrawItem& item, std::size_t firstIndex) {
    if (firstIndex == 0) return item.bounds;
    std::optional<Rect> bounds;
    // If all indices are shared nothing is left to walk, and the result is empty. So a line that
    // only grew adds nothing for its old mesh.
    for (std::uint32_t index : std::span(item.mesh->indices).subspan(firstIndex)) {
      const Rect point{item.mesh->vertices[index].position, item.mesh->vertices[index].position};
      bounds = bounds.value_or(point).Union(point);
    }
    return bounds ? item.PixelsOf(*bounds) : PixelRect{};
  }

  std::vector<PixelRect> _areas;
};

}  // namespace

std::vector<PixelRect> DamageBetween(DrawItems before, DrawItems after) {
  const std::size_t shared = CommonPrefix(before, after);
  before = before.subspan(shared);
  after = after.subspan(shared);

  std::unordered_map<const void*, std::size_t> placeBefore(before.size());
  for (std::size_t i = 0; i < before.size(); ++i) placeBefore[before[i].identity] = i;

  // Items are paired up in order; one that left, came or changed places damages all it covers.
  Damage damage;
  std::size_t next = 0;
  for (const DrawItem& item : after) {
    const auto place = placeBefore.find(item.identity);
    // A place before `next` has already been passed. From A, B, C to B, A, C, pairing B damages
    // the old A and moves `next` to 2; A, at place 0, then damages its new bounds, and C is paired
    // as usual.
    if (place == placeBefore.end() || place->second < next) {
      damage.Add(item.bounds);
      continue;
    }
    damage.Add(before.subspan(next, place->second - next));
    damage.AddChange(before[place->second], item);
    next = place->second + 1;
  }
  damage.Add(before.subspan(next));
  return damage.Areas();
}

}  // namespace coloring
