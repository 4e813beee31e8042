/*
 * Draws a sprite as a single quad and tests touches against its pixels. The mesh and the hit test
 * share DrawnRect, so touches match what is seen.
 */
#include "engine/gfx/image.h"

#include "engine/scene/node.h"

namespace coloring {

Image::Image(Config config) : _sprite(std::move(config.sprite)), _preserveAspect(config.preserveAspect) {
  SetColor(config.color);
  SetRaycastTarget(config.raycastTarget);
}

void Image::SetSprite(Sprite sprite) {
  if (_sprite == sprite) return;
  _sprite = std::move(sprite);
  SetMeshDirty();
}

Rect Image::DrawnRect() const {
  const Rect rect = GetNode().LocalRect();
  // An empty region would make the scale below a division by zero.
  if (!_preserveAspect || _sprite.Region().IsEmpty()) return rect;
  const glm::vec2 scale = rect.Size() / _sprite.Size();
  // The smaller scale fits both ways: a 50 x 50 sprite in a 200 x 100 rectangle has scales 4 and
  // 2, and becomes 100 x 100.
  const glm::vec2 size = _sprite.Size() * glm::min(scale.x, scale.y);
  return Rect::FromSize(rect.Center() - size * 0.5f, size);
}

bool Image::IsHitAt(glm::vec2 point) const {
  if (!RaycastTarget() || _leastHitAlpha <= 0 || !_sprite) return RaycastTarget();
  const Rect drawn = DrawnRect(), region = _sprite.Region();
  if (drawn.IsEmpty() || !drawn.Contains(point)) return false;
  // From the drawn rectangle to texels: a quarter of the way across a region that starts at 64 and
  // is 32 wide gives 72.
  const glm::vec2 texel = region.min + (point - drawn.min) / drawn.Size() * region.Size();
  return static_cast<float>(_sprite.texture->ReadPixel(texel).a) >= _leastHitAlpha * 255;
}

const MeshPtr& Image::GetMesh(float pixelsPerUnit) {
  // The texture may have been resized in place.
  if (_sprite && _sprite.texture->Size() != _builtTextureSize) SetMeshDirty();
  return Graphic::GetMesh(pixelsPerUnit);
}

void Image::BuildMesh(Mesh& mesh) {
  // Noted even if nothing is drawn, or GetMesh would see a changed size and invalidate at every
  // call.
  _builtTextureSize = _sprite ? _sprite.texture->Size() : glm::ivec2(0);
  const Rect rect = DrawnRect();
  if (rect.IsEmpty()) return;
  mesh.texture = _sprite.texture;
  if (_sprite) {
    const Rect region = _sprite.Region();
    const glm::vec2 textureSize = _builtTextureSize;
    mesh.AddQuad(rect, {region.min / textureSize, region.max / textureSize});
  } else {
    mesh.AddQuad(rect);
  }
  mesh.core = {mesh.indices.size(), rect};
}

}  // namespace coloring
