#include <fmt/format.h>

#include <array>

#include "common/png.h"
#include "common/shade.h"
#include "common/tokens.h"
#include "textures/textures.h"

namespace coloring::art {
namespace {

constexpr int kSize = 512;

// x and y run from -1 to 1. Each mask levels off towards its corners, which a rotation cuts off or makes up.
struct Mask {
  std::string_view name;
  double (*lightness)(double x, double y);
};

double Radial(double x, double y) { return Ease(1, 0, std::hypot(x, y)); }

double Diagonal(double x, double y) { return Ease(1.3, -1.3, x + y); }

double Ripple(double x, double y) {
  constexpr double kWaves = 3.5;  // The half wave ends the last ring on black.
  const double radius = std::min(std::hypot(x, y), 1.0);
  return (0.5 + 0.5 * std::cos(radius * kWaves * kFullTurn)) * (1 - 0.45 * radius);
}

constexpr std::array kMasks{Mask{"radial", Radial}, Mask{"diagonal", Diagonal}, Mask{"ripple", Ripple}};

}  // namespace

void DrawGradientMasks(const Order& order) {
  for (const Mask& mask : kMasks) {
    if (!order.Includes(mask.name)) continue;
    const Image image(kSize, kSize);
    Shade(image, [&](double x, double y) {
      const double grey = mask.lightness(2 * x / kSize - 1, 2 * y / kSize - 1);
      return Color{grey, grey, grey};
    });
    WritePng(image, order.resourceDir / "Gradients" / fmt::format("{}.png", mask.name));
  }
}

}  // namespace coloring::art
