#include "tools/fill/flood_fill.h"

#include <algorithm>
#include <queue>

namespace coloring {
namespace {

constexpr int kSeekReach = 4;

// A stretch of a row that touches a filled run, and is yet to be searched for free pixels.
using FloodLine = PixelRun;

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
  const glm::ivec2 size = lines.Size();
  PixelMask blocked = lines;
  PixelMask filled(size);
  std::queue<FloodLine> floodStack({{start.y, start.x, start.x + 1}});
  for (; !floodStack.empty(); floodStack.pop()) {
    FloodLine line = floodStack.front();
    while ((line.begin = blocked.FirstClear(line)) < line.end) {
      const PixelRun run = blocked.ClearRunAround({line.begin, line.y});
      blocked.Set(run);
      filled.Set(run);
      for (const int y : {run.y - 1, run.y + 1}) {
        if (y >= 0 && y < size.y) floodStack.push({y, std::max(run.begin - 1, 0), std::min(run.end + 1, size.x)});
      }
    }
  }
  return filled;
}

}  // namespace coloring
