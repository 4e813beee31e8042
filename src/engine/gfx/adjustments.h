// The texture adjustment kit: steps that make one texture of another on the GPU, alone or as an ordered list.
#pragma once

#include <initializer_list>
#include <span>
#include <variant>

#include "engine/gfx/texture.h"

namespace coloring {

// Stretched over the source. Its strength is its brightness times its alpha, so grey and alpha-only masks both work.
struct AdjustmentMask {
  TexturePtr texture;  // Null is full strength everywhere.
  bool inverted = false;
};

// Replaces every texel by the colour, alpha included. With a mask, the mask's alpha (alone) multiplies the colour's.
struct ColorOverlay {
  Color color = kWhite;
  AdjustmentMask mask;
};

// Moves the texels near `keyColor` towards `targetColor`, by their nearness times the intensity times the mask. Alpha
// stays. Gradients are dithered, so that they show no bands.
struct ColorReplace {
  Color keyColor = kWhite;
  // The difference (from 0 to 1) at which a texel stops counting as the key; from 1 up every texel counts in full.
  float threshold = 1;
  float boost = 1;  // Multiplies the nearness.
  Color targetColor = kWhite;
  float intensity = 1;
  AdjustmentMask mask;
};

// In fractions of the source, from its bottom left.
struct Crop {
  glm::vec2 size{1, 1};
  glm::vec2 offset{};
};

// Counter-clockwise about the centre. The size stays; the corners repeat the source's edge.
struct Rotate {
  float degrees = 0;
};

struct Resize {
  glm::ivec2 size{1, 1};
};

struct GaussianBlur {
  float sigma = 1;  // In texels.
};

struct Sharpen {
  float amount = 0.5f;
};

using Adjustment = std::variant<ColorOverlay, ColorReplace, Crop, Rotate, Resize, GaussianBlur, Sharpen>;

// The result has the source's size, unless a step crops or resizes. A target that is null or has another size is
// replaced by a new RGBA32 texture; any other is drawn into, and may be the source itself.
void ApplyAdjustments(std::span<const Adjustment> steps, const TexturePtr& source, TexturePtr& target);

inline void ApplyAdjustments(std::initializer_list<Adjustment> steps, const TexturePtr& source, TexturePtr& target) {
  ApplyAdjustments(std::span(steps.begin(), steps.size()), source, target);
}

inline void ApplyAdjustment(const Adjustment& step, const TexturePtr& source, TexturePtr& target) {
  ApplyAdjustments(std::span(&step, 1), source, target);
}

}  // namespace coloring
