// Colours with straight (not premultiplied) alpha, as floats and as bytes.
#pragma once

#include <cstdint>

namespace coloring {

struct Color32 {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;

  bool operator==(const Color32&) const = default;
};

// Hue, saturation and value, each from 0 to 1.
struct Hsv {
  float h = 0, s = 0, v = 0;
};

struct Color {
  float r = 0, g = 0, b = 0, a = 1;

  static constexpr Color FromBytes(Color32 c) { return {c.r / 255.f, c.g / 255.f, c.b / 255.f, c.a / 255.f}; }
  static constexpr Color FromHex(std::uint32_t rgb) {
    return FromBytes(
        {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8), static_cast<std::uint8_t>(rgb)});
  }
  static Color FromHsv(Hsv hsv);

  Color32 ToBytes() const;
  Hsv ToHsv() const;
  constexpr float Grey() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  // The very same four values; see NearlyEqual for the usual comparison.
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kTransparent{0, 0, 0, 0};

constexpr Color Lerp(Color from, Color to, float t) {
  const auto mix = [t](float a, float b) { return a * (1 - t) + b * t; };
  return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

constexpr float SquaredDistance(Color x, Color y) {
  const auto square = [](float v) { return v * v; };
  return square(x.r - y.r) + square(x.g - y.g) + square(x.b - y.b) + square(x.a - y.a);
}

// Equal but for rounding noise.
constexpr bool NearlyEqual(Color x, Color y) { return SquaredDistance(x, y) < 1e-10f; }

}  // namespace coloring
