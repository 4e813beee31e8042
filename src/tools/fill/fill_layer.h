// One coat of a fill area's paint, cut to the area's shape. Its node has a GradientPainter too.
#pragma once

#include <optional>

#include "engine/gfx/graphic.h"
#include "tools/gradient/gradient_settings.h"

namespace coloring {

struct FillPaint {
  Color color = kWhite;
  GradientSettings gradient;

  // The one colour that it shows everywhere, if it has one.
  std::optional<Color32> Plain() const {
    return gradient.gradientType == GradientType::none ? std::optional(color.ToBytes()) : std::nullopt;
  }
};

class FillLayer : public Graphic {
 public:
  // The mesh's texture is the shape, which covers the mesh's bounds.
  void SetShape(MeshPtr shape) { _shape = std::move(shape); }

  // The gradient has one texel per unit of the node's rectangle, and its centre at that place in the world.
  void Paint(const FillPaint& paint, glm::vec2 centerPosition);

  const MeshPtr& GetMesh(float /*pixelsPerUnit*/) override { return _shape; }
  Rect Extent() const override { return _shape ? _shape->bounds : Rect{}; }

 private:
  MeshPtr _shape;
};

}  // namespace coloring
