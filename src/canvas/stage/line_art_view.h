// Shows the line art: through a material that keeps its edges crisp at any zoom, or baked, for a slow device.
#pragma once

#include "engine/core/handle.h"
#include "engine/gfx/material.h"
#include "engine/gfx/sprite.h"

namespace coloring {

class Image;

// The live material's "_Treshold" at that multiple of the zoomed-out scale.
float EdgeThreshold(float relativeZoom);

class LineArtView {
 public:
  struct Materials {
    MaterialPtr ColoringPageMainMaterial;
    MaterialPtr ColoringPageBakeMaterial;
    MaterialPtr ColoringPageFastMaterialAfterBake;
  };

  LineArtView(Handle<Image> renderer, Materials materials);

  void Show(TexturePtr lineArt, glm::ivec2 offset);
  void SetRelativeZoom(float relativeZoom);
  void UseLiveMaterial();
  void Bake();

 private:
  Handle<Image> _renderer;
  Materials _materials;
  TexturePtr _bakedColoringPageTexture;  // Kept for the next page of the same size.
};

}  // namespace coloring
