/*
 * Caches a graphic's mesh and builds it again only when it is asked for. Changes to the shape drop
 * the mesh, while a new colour or material keeps it and merely asks for a redraw. Mesh effects
 * take part in each build, after the graphic itself.
 */
#include "engine/gfx/graphic.h"

#include "engine/scene/node.h"

namespace coloring {

void Graphic::SetColor(Color color) {
  if (std::exchange(_color, color) != color) Invalidate();
}

void Graphic::SetMaterial(MaterialPtr material) {
  if (_material == material) return;
  _material = std::move(material);
  Invalidate();
}

void Graphic::SetMeshDirty() {
  // Letting go now frees the textures of a graphic that is not drawn any more.
  _mesh = nullptr;
  Invalidate();
}

const MeshPtr& Graphic::GetMesh(float pixelsPerUnit) {
  const Rect rect = GetNode().LocalRect();
  // The scale is compared with that of the last build, not of the last call, so many small changes
  // add up until a rebuild is due.
  if (_mesh && rect == _builtRect && !NeedsRebuildAt(_pixelsPerUnit, pixelsPerUnit)) return _mesh;

  _builtRect = rect;
  // Must be stored before BuildMesh, which may read it through PixelsPerUnit.
  _pixelsPerUnit = pixelsPerUnit;
  Mesh mesh;
  BuildMesh(mesh);
  // Effects run in the order of the components, each on the result of the one before.
  for (const auto& component : GetNode().Components()) {
    auto* effect = dynamic_cast<MeshEffect*>(component.get());
    if (effect && effect->IsEnabled()) effect->ModifyMesh(mesh);
  }
  _mesh = std::make_shared<SealedMesh>(std::move(mesh));
  return _mesh;
}

Rect Graphic::Extent() const { return GetNode().LocalRect(); }

void Graphic::Invalidate() const {
  if (IsActiveAndEnabled()) GetNode().Invalidate();
}

void MeshEffect::SetMeshDirty() {
  if (!HasNode()) return;
  for (const auto& component : GetNode().Components()) {
    if (auto* graphic = dynamic_cast<Graphic*>(component.get())) graphic->SetMeshDirty();
  }
}

Tween TweenColor(Graphic& graphic, Color to, float seconds) {
  return TweenProperty(graphic, &Graphic::GetColor, &Graphic::SetColor, to, seconds);
}

Tween TweenAlpha(Graphic& graphic, float to, float seconds) {
  const auto alpha = [](const Graphic& target) { return target.GetColor().a; };
  return TweenProperty(graphic, alpha, &Graphic::SetAlpha, to, seconds);
}

}  // namespace coloring
