#include "engine/gfx/vector_line.h"

#include <algorithm>
#include <map>

#include "engine/core/per_run.h"
#include "engine/gfx/spline.h"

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
PerRun<DrawnLine> lastDrawn;

}  // namespace

VectorLine::VectorLine(Config config)
    : _points(std::move(config.points)), _style{.width = config.width, .joins = config.joins} {}

void VectorLine::RegisterEndCap(std::string name, TexturePtr lineTexture, TexturePtr capTexture) {
  (*endCaps)[std::move(name)] = {std::move(lineTexture), std::move(capTexture)};
}

int VectorLine::DrawEnd() const {
  const int last = _points ? static_cast<int>(_points->size()) - 1 : -1;
  return std::clamp(_drawEnd.value_or(last), -1, last);
}

void VectorLine::SetEndCap(std::string_view name) {
  const auto known = endCaps->find(name);
  _style.hasCaps = known != endCaps->end();
  _endCap = _style.hasCaps ? name : "";
  _style.capTexture = _style.hasCaps ? known->second.cap : nullptr;
  if (_style.hasCaps) _style.texture = known->second.line;
}

void VectorLine::MakeSpline(std::span<const glm::vec2> through, int segments, int index) {
  if (!_points || segments < 0 || index < 0 || index >= std::ssize(*_points)) return;
  std::vector<glm::vec2> piece(segments + 1);
  WriteSpline(through, piece);
  std::copy_n(piece.begin(), std::min(std::ssize(piece), std::ssize(*_points) - index), _points->begin() + index);
}

void VectorLine::MakeEllipse(glm::vec2 origin, glm::vec2 radii) {
  if (_points) WriteEllipse(origin, radii, *_points);
}

void VectorLine::ContinueIn(VectorLine& next, glm::vec2 direction) {
  _style.endSeam = next._style.startSeam = glm::normalize(direction);
  next._style.textureOffset = _style.textureOffset + StrokeLength(DrawnPoints(), _style);
  Draw();
}

void VectorLine::Discontinue() {
  _style.endSeam.reset();
  Draw();
}

std::span<const glm::vec2> VectorLine::DrawnPoints() const {
  return _points ? std::span(*_points).first(DrawEnd() + 1) : std::span<glm::vec2>();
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
