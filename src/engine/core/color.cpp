/*
 * Converts between RGB, HSV and bytes, going through the six sectors of the hue circle.
 */
#include "engine/core/color.h"

#include <algorithm>
#include <cmath>

namespace coloring {

Color Color::FromHsv(Hsv hsv) {
  // Pure red (0, 1, 1) gives channel(5) = 1, while channel(3) and channel(1) drop to 0.
  const auto channel = [&](float offset) {
    const float sector = std::fmod(offset + hsv.h * 6, 6.f);
    return hsv.v - hsv.v * hsv.s * std::clamp(std::min(sector, 4 - sector), 0.f, 1.f);
  };
  return {channel(5), channel(3), channel(1)};
}

Color32 Color::ToBytes() const {
  const auto byte = [](float v) { return static_cast<std::uint8_t>(std::lrint(std::clamp(v, 0.f, 1.f) * 255)); };
  return {byte(r), byte(g), byte(b), byte(a)};
}

Hsv Color::ToHsv() const {
  const float value = std::max({r, g, b});
  const float chroma = value - std::min({r, g, b});
  // Greys have no hue; leaving here also avoids dividing by zero, for black too.
  if (chroma <= 0) return {0, 0, value};
  const float sector = value == r ? (g - b) / chroma : value == g ? 2 + (b - r) / chroma : 4 + (r - g) / chroma;
  return {(sector < 0 ? sector + 6 : sector) / 6, chroma / value, value};
}

}  // namespace coloring
