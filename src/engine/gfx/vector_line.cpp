/*
 * Holds the points and style of a line and turns them into a mesh when Draw is called. Setters
 * change the style alone, so the mesh in _drawn stays as it was until the next Draw.
 */
#include "engine/gfx/vector_line.h"

#include <algorithm>
#include <map>

#include "engine/core/per_run.h"

namespace coloring {
namespace {

struct EndCapTextures {
  TexturePtr line;
  TexturePtr cap;
};
PerRun<std::map<std::string, EndCapTextures, std::less<>>> endCaps;

struct DrawnLine {
  std::vector<glm::vec2> points;
  StrokeStyle style;
  MeshPtr mesh;
};
// Holds a copy of the points, not the shared list: a list that was changed in place would
// otherwise compare equal to itself and bring back the old mesh.
PerRun<DrawnLine> lastDrawn;

}  // namespace

VectorLine::VectorLine(Config config)
    : _points(std::move(config.points)), _style{.width = config.width, .joins = config.joins} {}

void VectorLine::RegisterEndCap(std::string name, TexturePtr lineTexture, TexturePtr capTexture) {
  (*endCaps)[std::move(name)] = {std::move(lineTexture), std::move(capTexture)};
}

void VectorLine::SetEndCap(std::string_view name) {
  const auto known = endCaps->find(name);
  _style.hasCaps = known != endCaps->end();
  _style.capTexture = _style.hasCaps ? known->second.cap : nullptr;
  if (_style.hasCaps) _style.texture = known->second.line;
}

void VectorLine::ContinueIn(VectorLine& next, glm::vec2 direction) {
  _style.endSeam = next._style.startSeam = glm::normalize(direction);
  // With an offset of 10 and a length of 30, the next line's texture starts at 40. That line is
  // not drawn again here, so it shows its new seam and offset from its own next Draw.
  next._style.textureOffset = _style.textureOffset + StrokeLength(DrawnPoints(), _style);
  Draw();
}

void VectorLine::Discontinue() {
  _style.endSeam.reset();
  Draw();
}

std::span<const glm::vec2> VectorLine::DrawnPoints() const {
  return _points ? std::span(*_points) : std::span<glm::vec2>();
}

void VectorLine::Draw() {
  const auto points = DrawnPoints();
  StrokeStyle style = _style;
  // The overlaps of filled joins would show through a translucent colour.
  if (GetColor().a < 1) style.joins = Joins::Weld;
  if (!lastDrawn->mesh || lastDrawn->style != style || !std::ranges::equal(lastDrawn->points, points)) {
    *lastDrawn = {{points.begin(), points.end()}, style, std::make_shared<SealedMesh>(TessellateStroke(points, style))};
  }
  _drawn = lastDrawn->mesh;
  Invalidate();
}

}  // namespace coloring
