/*
 * Gives the coat a plain tint, or a gradient texture that the node's GradientPainter paints at the
 * size of the node's rectangle.
 */
#include "tools/fill/fill_layer.h"

#include "engine/scene/node.h"
#include "tools/gradient/gradient_painter.h"

namespace coloring {

void FillLayer::Paint(const FillPaint& paint, glm::vec2 centerPosition) {
  // A plain colour needs no texture of its own: it tints the shape.
  if (paint.gradient.gradientType == GradientType::none) {
    SetColor(paint.color);
    return SetMaterial(nullptr);
  }

  const Rect painted = GetNode().LocalRect();
  GradientPainter& painter = *GetNode().Get<GradientPainter>();
  painter.gradient = paint.gradient;
  painter.gradient.gradientColor = kWhite;
  painter.setSpriteRenderSquareGradient(centerPosition, paint.color, Texture::CreateTarget(painted.Size()));

  const MaterialPtr material = Material::Create("gradient_fill");
  // The mesh spans only the shape's bounds, the texture the whole rectangle. Bounds 50 wide that
  // start 20 into a rectangle 200 wide give scale 0.25 and offset 0.1. SetShape must have come
  // first.
  material->Set("uPaint", painter.FillTexture())
      .Set("uPaintScale", _shape->bounds.Size() / painted.Size())
      .Set("uPaintOffset", (_shape->bounds.min - painted.min) / painted.Size());
  SetColor(kWhite);
  SetMaterial(material);
}

}  // namespace coloring
