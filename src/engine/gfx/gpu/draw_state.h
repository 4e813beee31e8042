// Everything about a draw call but its triangles.
#pragma once

#include <string_view>

#include "engine/gfx/material.h"

namespace coloring {

enum class Sampling {
  AsTextureSays,
  OneToOne,  // Each texel lies on one pixel, where no filtering is both exact and quickest.
  FullSize,  // It is shown large enough for looking up a mipmap to be wasted work.
  Line,      // Repeats along u only.
};

struct DrawState {
  std::string_view shader;
  const Material* material = nullptr;
  const Texture* texture = nullptr;
  const Texture* secondTexture = nullptr;
  Sampling sampling = Sampling::AsTextureSays;
  bool blends = true;
  PixelRect scissor;

  // Makes it GL's state, for a viewport of that size.
  void Apply(glm::ivec2 viewportSize) const;

  bool operator==(const DrawState&) const = default;
};

}  // namespace coloring
