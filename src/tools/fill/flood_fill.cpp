#include "tools/fill/flood_fill.h"

#include <algorithm>
#include <queue>
#include <utility>

namespace coloring {
namespace {

constexpr int kSeekReach = 4;

// Where the run lies that a stretch was reached from.
enum class floodfillComeFrom { up, down, init };

// A stretch of a row that touches a filled run, and is yet to be searched for free pixels.
struct FloodLine {
  PixelRun pixels;
  floodfillComeFrom comeFrom = floodfillComeFrom::init;
};

// The stretches above and below a run that was found in `line`, diagonal neighbours included.
void QueueNeighbours(std::queue<FloodLine>& floodStack, PixelRun run, const FloodLine& line, glm::ivec2 size) {
  using enum floodfillComeFrom;
  const int begin = std::max(run.begin - 1, 0), end = std::min(run.end + 1, size.x);
  for (const auto& [y, comeFrom] : {std::pair{run.y - 1, up}, {run.y + 1, down}}) {
    if (y < 0 || y >= size.y) continue;
    if (line.comeFrom == init || line.comeFrom == comeFrom) {
      floodStack.push({{y, begin, end}, comeFrom});
      continue;
    }
    // Back in the row it came from, only what sticks out past the stretch can still be free.
    if (begin < line.pixels.begin) floodStack.push({{y, begin, line.pixels.begin}, comeFrom});
    if (line.pixels.end < end) floodStack.push({{y, line.pixels.end, end}, comeFrom});
  }
}

}  // namespace

glm::ivec2 SeekStartPixel(const PixelMask& lines, glm::ivec2 startPixel) {
  const bool isNearEdge = startPixel.y <= kSeekReach || startPixel.y >= lines.Size().y - 1 - kSeekReach;
  if (isNearEdge || !lines.IsSet(startPixel)) return startPixel;
  for (int distance = 1; distance <= kSeekReach; ++distance) {
    for (const glm::ivec2 direction : {glm::ivec2{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
      const glm::ivec2 candidate = startPixel + direction * distance;
      if (lines.Covers(candidate) && !lines.IsSet(candidate)) return candidate;
    }
  }
  return startPixel;
}

PixelMask calculateFillArea(const PixelMask& lines, glm::ivec2 start) {
  PixelMask blocked = lines;
  PixelMask filled(lines.Size());
  std::queue<FloodLine> floodStack;
  for (floodStack.push({.pixels = {start.y, start.x, start.x + 1}}); !floodStack.empty(); floodStack.pop()) {
    const FloodLine line = floodStack.front();
    for (PixelRun rest = line.pixels; (rest.begin = blocked.FirstClear(rest)) < rest.end;) {
      const PixelRun run = blocked.ClearRunAround({rest.begin, rest.y});
      blocked.Set(run);
      filled.Set(run);
      QueueNeighbours(floodStack, run, line, lines.Size());
    }
  }
  return filled;
}

}  // namespace coloring
