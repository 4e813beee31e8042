/*
 * Cuts a cell for each site out of the convex bounds by trimming away, rival by rival, the part
 * nearer to the rival. Relaxed repeats this three times, moving the sites to the middles of their
 * cells' bounding boxes.
 */
#include "pages/geometry/voronoi.h"

#include "pages/geometry/measure.h"

namespace coloring::art {
namespace {

// The part of a convex cell that is nearer to `site` than to `rival`.
Path Trimmed(const Path& cell, Point site, Point rival) {
  // Positive on the site's side and zero on the dividing line. For a site against itself it is
  // zero everywhere, so nothing is trimmed.
  const auto lead = [&](Point point) { return glm::dot(point - (site + rival) / 2.0, site - rival); };
  Path kept;
  for (std::size_t i = 0; i < cell.size(); ++i) {
    const Point from = cell[i], to = cell[(i + 1) % cell.size()];
    if (lead(from) >= 0) kept.push_back(from);
    // Leads of 3 and -1 put the cut at 3 / 4 of the edge.
    if (lead(from) * lead(to) < 0) kept.push_back(glm::mix(from, to, lead(from) / (lead(from) - lead(to))));
  }
  return kept;
}

}  // namespace

std::vector<Path> VoronoiCells(const Path& sites, const Path& convexBounds) {
  std::vector<Path> cells;
  for (const Point site : sites) {
    Path cell = convexBounds;
    for (const Point rival : sites) cell = Trimmed(cell, site, rival);
    // Dropping empty cells can leave fewer results than sites, so indices need not match.
    if (!cell.empty()) cells.push_back(cell);
  }
  return cells;
}

Path Relaxed(Path sites, const Path& convexBounds) {
  for (int round = 0; round < 3; ++round) {
    const std::vector<Path> cells = VoronoiCells(sites, convexBounds);
    sites.clear();
    for (const Path& cell : cells) sites.push_back(Bounds(cell).Center());
  }
  return sites;
}

}  // namespace coloring::art
