// Textured triangles in a node's own space.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/gfx/texture.h"

namespace coloring {

inline constexpr Color32 kWhite32{255, 255, 255, 255};
inline constexpr Rect kWholeTexture{{0, 0}, {1, 1}};

struct Vertex {
  glm::vec2 position{};
  glm::vec2 uv{};
  Color32 color = kWhite32;      // Multiplied by the graphic's colour when it is drawn.
  std::array<float, 3> shape{};  // For the shaders that work out an outline themselves.

  bool operator==(const Vertex&) const = default;
};

// The built-in shader that draws a mesh whose graphic has no material.
enum class Shading { Plain, RoundedRect, Line };

struct Mesh {
  // The first indices may tile a rectangle that is just texture times colour. Where both are opaque, it is drawn
  // without blending and hides what lies beneath.
  struct Core {
    std::size_t indexCount = 0;
    Rect rect;
  };

  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  TexturePtr texture;  // Null is white.
  TexturePtr secondTexture;
  Shading shading = Shading::Plain;
  Core core;

  void AddQuad(const Rect& rect, const Rect& uv = kWholeTexture, Color32 color = kWhite32);

  // A convex polygon, from its corners in order.
  void AddPolygon(std::span<const Vertex> corners);

  Rect Bounds() const;
};

// A finished mesh. It never changes, so graphics can share one and the renderer can tell it from its successor.
struct SealedMesh : Mesh {
  explicit SealedMesh(Mesh mesh);

  Rect bounds;
  bool hasOpaqueCore = false;  // As far as the vertex colours go.
};
using MeshPtr = std::shared_ptr<const SealedMesh>;

}  // namespace coloring
