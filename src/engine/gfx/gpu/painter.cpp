/*
 * Gathers triangles in the target's pixels and hands them to GL in as few draw calls as their
 * states allow. Draw only appends to the shared vertex and index lists and to the list of batches;
 * Flush uploads both lists at once and then draws batch by batch, in the order of the Draw calls.
 * Clear and Copy reach GL directly, so they flush first to keep that order. The GL buffers belong
 * to the run and serve every painter in turn.
 */
#include "engine/gfx/gpu/painter.h"

#include <cstddef>

#include "engine/core/per_run.h"
#include "engine/gfx/gpu/gpu_texture.h"
#include "engine/gfx/pixels/alpha.h"

namespace coloring {
namespace {

// Enough to make draw calls few, and little enough to stay in the processor's cache.
constexpr std::size_t kVerticesPerFlush = 16384;

// GL takes a byte offset into the bound buffer in the guise of a pointer; it is never
// dereferenced.
const void* BufferOffset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

// The buffers that all triangles pass through, laid out for shaders/mesh.vert.
class Stream {
 public:
  Stream() {
    Bind();
    Describe(0, 2, GL_FLOAT, offsetof(Vertex, position));
    Describe(1, 2, GL_FLOAT, offsetof(Vertex, uv));
    Describe(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    Describe(3, 3, GL_FLOAT, offsetof(Vertex, shape));
  }

  // Each upload replaces the whole storage, so the sizes may differ from flush to flush.
  void Upload(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices) {
    Bind();
    glBufferData(GL_ARRAY_BUFFER, std::ssize(std::as_bytes(vertices)), vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(std::as_bytes(indices)), indices.data(), GL_STREAM_DRAW);
  }

 private:
  // The vertex array comes first because it remembers the index buffer: bound the other way round,
  // the index buffer would go into whichever vertex array was current before.
  void Bind() {
    glBindVertexArray(_layout.Name());
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.Name());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices.Name());
  }

  static void Describe(GLuint attribute, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    // Everything but floats is normalized, so a colour byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(Vertex), BufferOffset(offset));
  }

  GlObject _layout{GlObject::Kind::VertexArray};
  GlObject _vertices{GlObject::Kind::Buffer};
  GlObject _indices{GlObject::Kind::Buffer};
};
PerRun<Stream> stream;

// The shortcut gives what the products would, since MultiplyBytes(255, t) is t.
Color32 Tinted(Color32 color, Color32 tint) {
  if (color == kWhite32) return tint;
  return {MultiplyBytes(color.r, tint.r), MultiplyBytes(color.g, tint.g), MultiplyBytes(color.b, tint.b),
          MultiplyBytes(color.a, tint.a)};
}

}  // namespace

Painter::Painter(Texture& target) : _target(&target.ForDrawing()), _size(target.Size()) {}

// Sets all of this anew each time, as other painters and Copy leave different state behind.
void Painter::BindTarget() const {
  _target ? _target->BindForDrawing() : glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glViewport(0, 0, _size.x, _size.y);
  glEnable(GL_SCISSOR_TEST);
  // The source is premultiplied, so it is added as it is and only the destination is scaled.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void Painter::Clear(PixelRect area, Color color) {
  Flush();
  BindTarget();
  // glClear heeds the scissor but not the viewport, so this is what limits it to the area.
  glScissor(area.min.x, area.min.y, area.size.x, area.size.y);
  // Rounded here, because a whole target and a part of one may be cleared in ways that round differently.
  const Color exact =
      Color::FromBytes(Color{color.r * color.a, color.g * color.a, color.b * color.a, color.a}.ToBytes());
  glClearColor(exact.r, exact.g, exact.b, exact.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

void Painter::Copy(const Texture& source, PixelRect area) {
  Flush();
  source.ForSampling().BindForReading();
  BindTarget();
  // A blit is cut by the scissor too, and a stale one could lose part of the area.
  glDisable(GL_SCISSOR_TEST);
  const glm::ivec2 min = area.min, max = area.Max();
  glBlitFramebuffer(min.x, min.y, max.x, max.y, min.x, min.y, max.x, max.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void Painter::Draw(const DrawState& state, std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                   const Affine& toPixels, Color32 tint) {
  if (indices.empty()) return;
  // Tested before appending, so one call may overshoot: 16000 vertices plus 1000 are kept
  // together, and the next Draw flushes them.
  if (_vertices.size() > kVerticesPerFlush) Flush();
  const std::size_t firstVertex = _vertices.size(), firstIndex = _indices.size();
  _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
  for (Vertex& vertex : std::span(_vertices).subspan(firstVertex)) {
    vertex.position = toPixels * vertex.position;
    vertex.color = Tinted(vertex.color, tint);
  }

  // Leaving out what the scissor would cut away saves the GPU most of its work when only a small area is repainted.
  const Rect visible = state.scissor.ToRect();
  // Room for all the triangles at first. Kept ones are packed from firstIndex on, a rejected one
  // is overwritten by the next, and one or two indices left over at the end are ignored.
  _indices.resize(firstIndex + indices.size());
  std::size_t end = firstIndex;
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    for (std::size_t corner = 0; corner < 3; ++corner) {
      _indices[end + corner] = static_cast<std::uint32_t>(firstVertex + indices[i + corner]);
    }
    const glm::vec2 a = _vertices[_indices[end]].position, b = _vertices[_indices[end + 1]].position,
                    c = _vertices[_indices[end + 2]].position;
    // Compares bounding boxes only, so a triangle that passes may still miss the area; the scissor
    // settles that.
    if (!visible.Intersection({glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))}).IsEmpty()) end += 3;
  }
  _indices.resize(end);
  // With no triangle left, the vertices go too. Otherwise even those of rejected triangles stay,
  // because the indices count on their places.
  if (end == firstIndex) return _vertices.resize(firstVertex);

  // Only the last batch can grow. States A, B, A make three batches, since merging the two A's
  // would change what covers what.
  if (_batches.empty() || _batches.back().state != state) _batches.push_back({state});
  _batches.back().indexCount += end - firstIndex;
}

void Painter::Stretch(const Texture& source, PixelRect area, const Material* material) {
  Mesh quad;
  quad.AddQuad(area.ToRect());
  Draw({.shader = material ? std::string_view(material->Shader()) : "textured",
        .material = material,
        .texture = &source,
        .sampling = !material && source.Size() == area.size ? Sampling::OneToOne : Sampling::AsTextureSays,
        .blends = false,
        .scissor = area},
       quad.vertices, quad.indices);
  // The batch refers to the source and the material, so after this the caller may let go of both.
  Flush();
}

void Painter::Flush() {
  if (_batches.empty()) return;
  BindTarget();
  stream->Upload(_vertices, _indices);
  std::size_t first = 0;
  for (const Batch& batch : _batches) {
    batch.state.Apply(_size);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                   BufferOffset(first * sizeof(std::uint32_t)));
    // Counted in indices: batches of 6, 12 and 3 start at bytes 0, 24 and 72.
    first += batch.indexCount;
  }
  _vertices.clear();
  _indices.clear();
  _batches.clear();
}

}  // namespace coloring
