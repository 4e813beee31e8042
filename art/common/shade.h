// Pictures computed pixel by pixel, for soft profiles that paths cannot give.
#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>

#include "common/color.h"
#include "common/image.h"

namespace coloring::art {

// 0 at `from`, easing to 1 at `to`, which may be the smaller of the two.
constexpr double Ease(double from, double to, double value) {
  const double t = std::clamp((value - from) / (to - from), 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

// Sets every pixel to `shader(x, y)`, where x and y are those of the pixel's centre.
void Shade(const Image& image, const std::invocable<double, double> auto& shader) {
  cairo_surface_flush(image.Surface());
  auto* pixel = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(image.Surface()));
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < image.Width(); ++x) {
      const Color color = shader(x + 0.5, y + 0.5);
      const auto byte = [&](double value) {
        return static_cast<std::uint32_t>(std::lround(value * color.alpha * 255));
      };
      *pixel++ = byte(1) << 24 | byte(color.red) << 16 | byte(color.green) << 8 | byte(color.blue);
    }
  }
  cairo_surface_mark_dirty(image.Surface());
}

}  // namespace coloring::art
