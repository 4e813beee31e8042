#include "engine/gfx/image.h"

#include "engine/scene/node.h"

namespace coloring {
namespace {

// The lower left corners of the three columns and rows of a nine-slice, and the upper right corner of the last.
using Grid = std::array<glm::vec2, 4>;

Grid Sliced(const Rect& rect, const Insets& border, float scale) {
  return {rect.min, rect.min + glm::vec2(border.left, border.bottom) * scale,
          rect.max - glm::vec2(border.right, border.top) * scale, rect.max};
}

Rect Cell(const Grid& grid, int column, int row) {
  return {{grid[column].x, grid[row].y}, {grid[column + 1].x, grid[row + 1].y}};
}

// A border that does not fit shrinks as a whole, so that the corners keep their shape.
float FittingScale(const Insets& border, float scale, glm::vec2 size) {
  const glm::vec2 rim{border.left + border.right, border.bottom + border.top};
  for (int axis : {0, 1}) {
    if (rim[axis] * scale > size[axis]) scale = size[axis] / rim[axis];
  }
  return scale;
}

}  // namespace

Image::Image(Config config)
    : _sprite(std::move(config.sprite)), _preserveAspect(config.preserveAspect), _borderScale(config.borderScale) {
  SetColor(config.color);
  SetRaycastTarget(config.raycastTarget);
}

void Image::SetSprite(Sprite sprite) {
  if (_sprite == sprite) return;
  _sprite = std::move(sprite);
  SetMeshDirty();
}

void Image::SetPreserveAspect(bool preserve) {
  if (std::exchange(_preserveAspect, preserve) != preserve) SetMeshDirty();
}

void Image::SetBorderScale(float unitsPerTexel) {
  if (std::exchange(_borderScale, unitsPerTexel) != unitsPerTexel) SetMeshDirty();
}

void Image::SetNativeSize() {
  if (_sprite) GetNode().SetSize(_sprite.Size());
}

Rect Image::DrawnRect() const {
  const Rect rect = GetNode().LocalRect();
  if (!_preserveAspect || _sprite.Region().IsEmpty()) return rect;
  const glm::vec2 scale = rect.Size() / _sprite.Size();
  const glm::vec2 size = _sprite.Size() * glm::min(scale.x, scale.y);
  return Rect::FromSize(rect.Center() - size * 0.5f, size);
}

bool Image::IsHitAt(glm::vec2 point) const {
  if (!RaycastTarget() || _leastHitAlpha <= 0 || !_sprite) return RaycastTarget();
  const Rect drawn = DrawnRect(), region = _sprite.Region();
  if (drawn.IsEmpty() || !drawn.Contains(point)) return false;
  const glm::vec2 texel = region.min + (point - drawn.min) / drawn.Size() * region.Size();
  return static_cast<float>(_sprite.texture->ReadPixel(texel).a) >= _leastHitAlpha * 255;
}

const MeshPtr& Image::GetMesh(float pixelsPerUnit) {
  // The texture may have been resized in place.
  if (_sprite && _sprite.texture->Size() != _builtTextureSize) SetMeshDirty();
  return Graphic::GetMesh(pixelsPerUnit);
}

void Image::BuildMesh(Mesh& mesh) {
  _builtTextureSize = _sprite ? _sprite.texture->Size() : glm::ivec2(0);
  const Rect rect = DrawnRect();
  if (rect.IsEmpty()) return;
  mesh.texture = _sprite.texture;
  if (_sprite) {
    const Grid places = Sliced(rect, _sprite.border, FittingScale(_sprite.border, _borderScale, rect.Size()));
    Grid uvs = Sliced(_sprite.Region(), _sprite.border, 1);
    for (glm::vec2& uv : uvs) uv /= _builtTextureSize;
    for (int i = 0; i < 9; ++i) {
      const Rect cell = Cell(places, i % 3, i / 3);
      if (!cell.IsEmpty()) mesh.AddQuad(cell, Cell(uvs, i % 3, i / 3));
    }
  } else {
    mesh.AddQuad(rect);
  }
  mesh.core = {mesh.indices.size(), rect};
}

}  // namespace coloring
