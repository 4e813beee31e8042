// The eyedropper, which gets the first look at the fill tool's touches. Positions are screen pixels.
#pragma once

#include "engine/core/geometry.h"
#include "engine/core/service.h"

namespace coloring {

class ColorSampler : public Service<ColorSampler> {
 public:
  virtual void InitialiseEyeDropper(int canvasWidth, int canvasHeight) = 0;

  // The page has been wiped.
  virtual void ForgetColors() = 0;

  virtual bool EyeDropperDisabled() const = 0;
  virtual bool EyeDropperBusy() const = 0;
  virtual void RegisterStartTouch(glm::vec2 touchPosition) = 0;
  virtual void TryEyeDropperOnTouchMove(glm::vec2 touchPositionOnScreen) = 0;
  virtual void HandleEndTouch() = 0;
};

}  // namespace coloring
