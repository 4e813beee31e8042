/*
 * Computes a colour wheel pixel by pixel, with red at the top, green and blue following clockwise,
 * and white in the middle, and saves it as a PNG.
 */
#include "common/png.h"
#include "common/shade.h"
#include "common/tokens.h"
#include "pictures/pictures.h"

namespace coloring::art {

void DrawHueWheel(const std::filesystem::path& resourceDir) {
  constexpr int kSize = 192;
  constexpr double kCentre = kSize / 2.0;
  const Image image(kSize, kSize);
  Shade(image, [](double x, double y) {
    const double radius = std::hypot(x - kCentre, y - kCentre);
    const double angle = std::atan2(x - kCentre, kCentre - y);
    const double saturation = 0.88 * Ease(-20, 0.6 * kCentre, radius) * Ease(0, 8, radius);
    const auto channel = [&](double peakTurns) {
      // The remainder measures the short way round: -0.4 turns is only about 0.07 from the peak at
      // 2/3, not 1.07.
      const double turnsOffPeak = std::abs(std::remainder(angle / kFullTurn - peakTurns, 1.0));
      return 1 - saturation * Ease(0.11, 0.39, turnsOffPeak);
    };
    return Color{channel(0), channel(1.0 / 3), channel(2.0 / 3), Ease(kCentre, kCentre - 2, radius)};
  });
  WritePng(image, resourceDir / "Pictures/rainbow.png");
}

}  // namespace coloring::art
