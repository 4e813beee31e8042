/*
 * Builds triangle lists from quads and convex polygons, and works out once, when a mesh is sealed,
 * what the renderer asks about it.
 */
#include "engine/gfx/mesh.h"

#include <algorithm>

namespace coloring {

void Mesh::AddQuad(const Rect& rect, const Rect& uv, Color32 color) {
  const Corners positions = rect.ToCorners(), uvs = uv.ToCorners();
  std::array<Vertex, 4> corners;
  for (std::size_t i = 0; i < corners.size(); ++i) corners[i] = {positions[i], uvs[i], color};
  AddPolygon(corners);
}

// Makes a fan around the first corner: five corners added after ten vertices give 10 11 12, 10 12
// 13 and 10 13 14. The corners must not lie in this mesh's own vertices, which may move as they
// grow.
void Mesh::AddPolygon(std::span<const Vertex> corners) {
  const auto first = static_cast<std::uint32_t>(vertices.size());
  vertices.insert(vertices.end(), corners.begin(), corners.end());
  for (std::uint32_t i = 2; i < corners.size(); ++i) indices.insert(indices.end(), {first, first + i - 1, first + i});
}

Rect Mesh::Bounds() const {
  if (vertices.empty()) return {};
  Rect bounds{vertices[0].position, vertices[0].position};
  for (const Vertex& vertex : vertices) bounds = bounds.Union({vertex.position, vertex.position});
  return bounds;
}

SealedMesh::SealedMesh(Mesh mesh) : Mesh(std::move(mesh)), bounds(Bounds()) {
  // The indices may have become fewer since the core was set, and first() must not reach past
  // their end.
  core.indexCount = std::min(core.indexCount, indices.size());
  const auto isOpaque = [this](std::uint32_t index) { return vertices[index].color.a == 255; };
  hasOpaqueCore = core.indexCount > 0 && std::ranges::all_of(std::span(indices).first(core.indexCount), isOpaque);
}

}  // namespace coloring
