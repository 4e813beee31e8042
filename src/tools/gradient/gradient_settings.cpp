/*
 * Names the gradient types by their enum order, which the name table must follow, and scales a
 * fade by its base colour.
 */
#include "tools/gradient/gradient_settings.h"

#include <algorithm>
#include <array>

namespace coloring {

std::string_view NameOf(GradientType type) {
  constexpr std::array<std::string_view, 4> kNames{"none", "radial", "diagonal", "ripple"};
  return kNames.at(static_cast<std::size_t>(type));
}

float IntensityFactor(Color color) {
  const Hsv hsv = color.ToHsv();
  const float grey = color.Grey();
  const float forVividness = 1 + std::max(hsv.s + hsv.v - 1.5f, 0.f) * 3 * grey;
  // White has no saturation, so it gets its 1.7 from lightness alone.
  const float forLightness = grey > 0.6f ? grey * 1.7f : 1;
  return std::min(forVividness * forLightness, 2.f);
}

}  // namespace coloring
