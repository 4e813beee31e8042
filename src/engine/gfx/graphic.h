// The base of everything that is drawn: a mesh in the node's own space, a colour and perhaps a material.
#pragma once

#include "engine/core/tween.h"
#include "engine/gfx/material.h"
#include "engine/gfx/mesh.h"
#include "engine/scene/component.h"

namespace coloring {

// The node must have been given (by Node::Add) before anything but the setters is used.
class Graphic : public Component {
 public:
  // Multiplies the mesh's colours.
  Color GetColor() const { return _color; }
  void SetColor(Color color);
  void SetAlpha(float alpha) { SetColor(_color.WithAlpha(alpha)); }

  const MaterialPtr& GetMaterial() const { return _material; }
  void SetMaterial(MaterialPtr material);

  // Whether touches hit it, even while it is fully transparent.
  bool RaycastTarget() const { return _raycastTarget; }
  void SetRaycastTarget(bool isTarget) { _raycastTarget = isTarget; }

  // For a point of its rectangle, in the node's own space.
  virtual bool IsHitAt(glm::vec2 /*point*/) const { return _raycastTarget; }

  // Has the mesh built again before it is next drawn. A change of the node's rectangle does so by itself.
  void SetMeshDirty();

  // ---- For the renderer

  // Up to date for a camera that draws one local unit as that many pixels. May be null.
  virtual const MeshPtr& GetMesh(float pixelsPerUnit);

  // What the mesh's colours are multiplied by.
  virtual Color Tint() const { return _color; }

  // What the mesh stays within, so that a graphic that is out of sight need not build one. The node's rectangle,
  // unless overridden.
  virtual Rect Extent() const;

 protected:
  // Fills an empty mesh.
  virtual void BuildMesh(Mesh& /*mesh*/) {}

  // In BuildMesh: the pixels per local unit of the camera that is drawing.
  float PixelsPerUnit() const { return _pixelsPerUnit; }

  // Whether a mesh that was built for one scale has to be built again for another. Never, unless overridden.
  virtual bool NeedsRebuildAt(float /*builtPixelsPerUnit*/, float /*pixelsPerUnit*/) const { return false; }

  // Says that it looks different now. Safe in a constructor.
  void Invalidate() const;

 private:
  Color _color = kWhite;
  MaterialPtr _material;
  bool _raycastTarget = false;

  MeshPtr _mesh;
  Rect _builtRect;
  float _pixelsPerUnit = 1;
};

// Changes the meshes of the graphics on its node, each time they are built.
class MeshEffect : public Component {
 public:
  virtual void ModifyMesh(Mesh& mesh) = 0;

  // To be called when the effect's own settings change.
  void SetMeshDirty();

 protected:
  void OnEnable() override { SetMeshDirty(); }
  void OnDisable() override { SetMeshDirty(); }
};

// Their target is the graphic, so Tweens::Kill(graphic) stops them.
Tween TweenColor(Graphic& graphic, Color to, float seconds);
Tween TweenAlpha(Graphic& graphic, float to, float seconds);

}  // namespace coloring
