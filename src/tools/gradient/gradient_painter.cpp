/*
 * Paints a flat colour into the fill texture and, if a gradient is set, fades it towards the
 * gradient colour through a mask. Both public painting methods end in applyColoringAndGradient,
 * which asks GradientMask for that mask. With a touch position the mask is cropped around it,
 * without one it is used whole. The public settings are read during each painting, so they must be
 * set before it.
 */
#include "tools/gradient/gradient_painter.h"

#include <algorithm>
#include <vector>

#include "canvas/zoom_controller.h"
#include "engine/gfx/image.h"

namespace coloring {

GradientMasks GradientMasks::Load() {
  return {LoadTexture("Gradients/radial"), LoadTexture("Gradients/diagonal"), LoadTexture("Gradients/ripple")};
}

Crop CropAround(glm::vec2 focus, glm::vec2 areaSize) {
  const glm::vec2 reaches = areaSize * 0.5f + glm::abs(focus);
  // Half the mask's side, measured in the area's units. An area of 100 by 60 with its focus at
  // (20, 0) reaches 70, so the crop's size is about (0.71, 0.43) and its offset about (0, 0.29).
  const float reach = std::max(reaches.x, reaches.y);
  return {.size = areaSize / (2 * reach), .offset = (reach - (areaSize * 0.5f + focus)) / (2 * reach)};
}

GradientPainter::GradientPainter(GradientSettings settings, GradientMasks masks)
    : gradient(settings), _masks(std::move(masks)) {}

void GradientPainter::setSpriteRenderSquareGradient(glm::vec2 centerPosition, Color baseColor,
                                                    const TexturePtr& baseTexture) {
  applyColoringAndGradient(centerPosition, {.color = baseColor}, baseTexture);
}

void GradientPainter::setImageGradientWithFullPicture(Color baseColor) {
  const Image* image = GetNode().Get<Image>();
  if (!image || !image->GetTexture()) return;
  // Painting overwrites the Image's own texture, so its first content is kept as the shape. Later
  // calls with the same texture start from that copy instead of from the last result.
  if (_fillTexture != image->GetTexture()) {
    _fillTexture = image->GetTexture();
    _previewShape = Texture::Create(_fillTexture->Read());
  }
  applyColoringAndGradient(std::nullopt, {.color = baseColor, .mask = {_previewShape}}, _previewShape);
}

void GradientPainter::applyColoringAndGradient(std::optional<glm::vec2> touchPosition,
                                               const ColorOverlay& baseColorOverlay, const TexturePtr& baseTexture) {
  _fillColor = baseColorOverlay.color;
  if (gradient.gradientType == GradientType::none) return ApplyAdjustment(baseColorOverlay, baseTexture, _fillTexture);

  const ColorReplace replaceOverlay{.keyColor = _fillColor,
                                    .targetColor = gradient.gradientColor,
                                    .intensity = gradient.intensity * IntensityFactor(_fillColor),
                                    .mask = {GradientMask(touchPosition), gradient.useInverse}};
  // The overlay goes first because the replacement's key is the colour that it lays down.
  ApplyAdjustments({baseColorOverlay, replaceOverlay}, baseTexture, _fillTexture);
}

TexturePtr GradientPainter::GradientMask(std::optional<glm::vec2> touchPosition) {
  const TexturePtr& full = gradient.gradientType == GradientType::diagonal ? _masks.diagonalGradientTexture
                           : gradient.gradientType == GradientType::ripple ? _masks.rippleGradientTexture
                                                                           : _masks.radialGradientTexture;
  std::vector<Adjustment> steps;
  // Rotation works on the full mask, before the crop, which can move the gradient's centre out of
  // the middle.
  if (gradient.rotation != 0) steps.emplace_back(Rotate{gradient.rotation});
  if (touchPosition) {
    // Both in drawing pixels, whatever the texture's resolution, so that the gradient is centred under the finger.
    const float zoom = ZoomController::Instance()->CurrentZoomFactor().x;
    // At zoom 2, a touch 80 world units from the node's position is 40 drawing pixels away.
    _focusPositionWithinFillArea = (*touchPosition - GetNode().Position()) / zoom;
    steps.emplace_back(CropAround(_focusPositionWithinFillArea, GetNode().WorldBounds().Size() / zoom));
  }
  // With nothing to do, the caller gets the loaded mask itself, not a copy, and must not paint
  // into it.
  if (steps.empty() || !full) return full;
  TexturePtr mask;
  ApplyAdjustments(steps, full, mask);
  return mask;
}

}  // namespace coloring
