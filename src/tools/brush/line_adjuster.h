// Smooths what the camera on its node draws: a blur, and then a sharpening.
#pragma once

#include "engine/gfx/texture.h"
#include "engine/scene/component.h"

namespace coloring {

class LineAdjuster : public Component {
 private:
  void OnEnable() override;
  void OnDisable() override;

  TexturePtr _adjustedTexture;
};

}  // namespace coloring
