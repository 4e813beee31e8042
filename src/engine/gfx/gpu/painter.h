// Draws triangles into one target. Neighbours with the same state become one draw call.
#pragma once

#include <span>
#include <vector>

#include "engine/gfx/gpu/draw_state.h"
#include "engine/gfx/mesh.h"

namespace coloring {

// Positions are the target's pixels. Nothing is sure to be drawn until Flush, and the textures and materials must
// live until then.
class Painter {
 public:
  // What the target showed stays only where it was itself painted.
  explicit Painter(Texture& target);

  // The default framebuffer, of which only the part up to `size` can be drawn on.
  explicit Painter(glm::ivec2 size) : _size(size) {}

  void Clear(PixelRect area, Color color);
  void Copy(const Texture& source, PixelRect area);

  void Draw(const DrawState& state, std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
            const Affine& toPixels = {}, Color32 tint = kWhite32);

  // Replaces the area by the whole texture, and flushes.
  void Stretch(const Texture& source, PixelRect area, const Material* material);

  void Flush();

 private:
  struct Batch {
    DrawState state;
    std::size_t indexCount = 0;
  };

  void BindTarget() const;

  GpuTexture* _target = nullptr;
  glm::ivec2 _size;
  std::vector<Vertex> _vertices;
  std::vector<std::uint32_t> _indices;
  std::vector<Batch> _batches;
};

}  // namespace coloring
