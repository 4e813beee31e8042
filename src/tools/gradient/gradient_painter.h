// Paints a colour and its gradient into a texture: that of a fill area's layer, or of a preview image.
#pragma once

#include "engine/gfx/adjustments.h"
#include "tools/gradient/gradient_settings.h"

namespace coloring {

// Squares whose centre is the gradient's; where they are white, the colour fades most.
struct GradientMasks {
  TexturePtr radialGradientTexture, diagonalGradientTexture, rippleGradientTexture;

  static GradientMasks Load();
};

// The part of a mask that an area shows when the mask is centred on `focus` (measured from the area's centre) and
// just reaches the area's farthest edge.
Crop CropAround(glm::vec2 focus, glm::vec2 areaSize);

class GradientPainter : public Component {
 public:
  explicit GradientPainter(GradientSettings settings = {}, GradientMasks masks = GradientMasks::Load());

  // For the next painting.
  GradientSettings gradient;

  // Paints FillTexture(), which gets the base texture's size and is taken to cover the node's rectangle. The gradient
  // is centred on that position in the world.
  void setSpriteRenderSquareGradient(glm::vec2 centerPosition, Color baseColor, const TexturePtr& baseTexture);

  // Paints into the texture of the node's Image, which therefore must not be shared. What is transparent stays so.
  void setImageGradientWithFullPicture(Color baseColor);

  const TexturePtr& FillTexture() const { return _fillTexture; }
  Color fillColor() const { return _fillColor; }

  // Of the last gradient: its centre, in drawing pixels from the node's position.
  glm::vec2 focusPositionWithinFillArea() const { return _focusPositionWithinFillArea; }

 private:
  // Without a position the whole mask is used.
  void applyColoringAndGradient(std::optional<glm::vec2> touchPosition, const ColorOverlay& baseColorOverlay,
                                const TexturePtr& baseTexture);
  TexturePtr GradientMask(std::optional<glm::vec2> touchPosition);

  GradientMasks _masks;
  TexturePtr _fillTexture;
  TexturePtr _previewShape;
  Color _fillColor = kWhite;
  glm::vec2 _focusPositionWithinFillArea{};
};

}  // namespace coloring
