#include "engine/gfx/rounded_rect.h"

#include <algorithm>

#include "engine/scene/node.h"

namespace coloring {
namespace {

// Room outside the outline, for the half-covered pixels.
constexpr float kFringe = 1;
// How far a round corner cuts into its square along either axis, per unit of radius.
constexpr float kCornerCut = 0.3f;
// A smaller middle is not worth drawing apart.
constexpr float kMinCoreArea = 120 * 120;

struct Shape {
  Rect rect;
  std::array<float, 4> radii{};  // In the order of Corners.
  Color color;
  float blur = 0;
  float ringWidth = 0;  // Zero is filled.
};

Shape Inset(Shape shape, float distance) {
  shape.rect = shape.rect.Grown(-distance);
  for (float& radius : shape.radii) radius = std::max(radius - distance, 0.f);
  return shape;
}

// The rectangle cut into quarters, and those along the sides of the hole, less the hole. Neighbours share whole sides,
// for a corner on another piece's side would let stray pixels through.
std::vector<Rect> Pieces(const Rect& rect, const Rect& hole = {}) {
  const Rect cut = rect.Intersection(hole);
  std::array<std::vector<float>, 2> lines;
  for (int axis : {0, 1}) {
    lines[axis] = {rect.min[axis], rect.Center()[axis], rect.max[axis]};
    if (!cut.IsEmpty()) lines[axis].insert(lines[axis].end(), {cut.min[axis], cut.max[axis]});
    std::ranges::sort(lines[axis]);
  }
  std::vector<Rect> pieces;
  for (std::size_t y = 1; y < lines[1].size(); ++y) {
    for (std::size_t x = 1; x < lines[0].size(); ++x) {
      const Rect piece{{lines[0][x - 1], lines[1][y - 1]}, {lines[0][x], lines[1][y]}};
      if (!piece.IsEmpty() && piece.Intersection(cut).IsEmpty()) pieces.push_back(piece);
    }
  }
  return pieces;
}

// uv is measured outwards from the centre of the nearest corner's arc; see shaders/rounded_rect.frag.
void AddShape(Mesh& mesh, const Shape& shape, const Rect& hole) {
  if (shape.color.a <= 0 || shape.rect.IsEmpty()) return;
  const glm::vec2 center = shape.rect.Center(), half = shape.rect.Size() * 0.5f;
  for (const Rect& piece : Pieces(shape.rect.Grown(shape.blur + kFringe), hole)) {
    const bool right = piece.Center().x > center.x, top = piece.Center().y > center.y;
    const float radius = shape.radii[right ? (top ? 2 : 3) : (top ? 1 : 0)];
    std::array<Vertex, 4> vertices;
    std::ranges::transform(piece.ToCorners(), vertices.begin(), [&](glm::vec2 position) {
      const glm::vec2 uv = glm::abs(position - center) - half + radius;
      return Vertex{position, uv, shape.color.ToBytes(), {radius, shape.blur, shape.ringWidth}};
    });
    mesh.AddPolygon(vertices);
  }
}

}  // namespace

RoundedRect::RoundedRect(const Config& config)
    : _radius(config.radius), _border(config.border), _shadow(config.shadow) {
  SetColor(config.color);
  SetRaycastTarget(config.raycastTarget);
}

void RoundedRect::SetBorder(Border border) {
  if (std::exchange(_border, border) != border) SetMeshDirty();
}

void RoundedRect::SetShadow(Shadow shadow) {
  if (std::exchange(_shadow, shadow) != shadow) SetMeshDirty();
}

const MeshPtr& RoundedRect::GetMesh(float pixelsPerUnit) {
  if (std::exchange(_builtColor, GetColor()) != GetColor()) SetMeshDirty();
  return Graphic::GetMesh(pixelsPerUnit);
}

Rect RoundedRect::Extent() const {
  const Rect rect = GetNode().LocalRect();
  return rect.Union(Rect{rect.min + _shadow.offset, rect.max + _shadow.offset}.Grown(_shadow.blur)).Grown(kFringe);
}

void RoundedRect::BuildMesh(Mesh& mesh) {
  const Rect rect = GetNode().LocalRect();
  if (rect.IsEmpty()) return;
  mesh.shading = Shading::RoundedRect;
  Shape fill{rect, {_radius.bottomLeft, _radius.topLeft, _radius.topRight, _radius.bottomRight}, GetColor()};
  for (float& radius : fill.radii) radius = std::clamp(radius, 0.f, std::min(rect.Size().x, rect.Size().y) / 2);

  const float cut = std::ranges::max(fill.radii) * kCornerCut + _border.width;
  Rect core = cut > 0 ? rect.Grown(-cut - kFringe) : rect;
  if (core.IsEmpty() || core.Size().x * core.Size().y < kMinCoreArea) core = {};
  if (!core.IsEmpty() && fill.color.a >= 1) {
    for (const Rect& piece : Pieces(core)) mesh.AddQuad(piece, kWholeTexture, fill.color.ToBytes());
    mesh.core = {mesh.indices.size(), core};
  }

  const Color shadowColor = _shadow.color.WithAlpha(_shadow.color.a * fill.color.a);
  const Rect shadowRect{rect.min + _shadow.offset, rect.max + _shadow.offset};
  // Its pieces do not line up with the core's, so it keeps clear of the core, under the cover of the fill.
  const Rect hidden = mesh.core.indexCount > 0 && cut > 0 ? core.Grown(kFringe / 2) : mesh.core.rect;
  AddShape(mesh, {shadowRect, fill.radii, shadowColor, _shadow.blur}, hidden);

  // The fill ends beneath an opaque border, or its colour would tinge the border's outer edge.
  const bool hasBorder = _border.width > 0;
  AddShape(mesh, hasBorder && _border.color.a >= 1 ? Inset(fill, _border.width / 2) : fill, mesh.core.rect);
  if (hasBorder) AddShape(mesh, {rect, fill.radii, _border.color, 0, _border.width}, core);
}

}  // namespace coloring
