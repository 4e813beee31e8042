// Colours for drawing, and the theme's own.
#pragma once

#include <cairo.h>

#include <cstdint>

namespace coloring::art {

// Channels run from 0 to 1, and colour is kept apart from alpha, not multiplied by it.
struct Color {
  double red = 0, green = 0, blue = 0, alpha = 1;
};

// Takes 0xRRGGBB, so 0xFFB627 splits into 255, 182 and 39, which become 1, about 0.71 and about
// 0.15.
constexpr Color Rgb(std::uint32_t hex, double alpha = 1) {
  return {(hex >> 16 & 0xFF) / 255.0, (hex >> 8 & 0xFF) / 255.0, (hex & 0xFF) / 255.0, alpha};
}

inline constexpr Color kBlack = Rgb(0x000000);
inline constexpr Color kWhite = Rgb(0xFFFFFF);
inline constexpr Color kInk = Rgb(0x2B2440);
inline constexpr Color kPaper = Rgb(0xFFF8F0);
inline constexpr Color kAccent = Rgb(0xE8486B);
inline constexpr Color kTeal = Rgb(0x14A098);
inline constexpr Color kSun = Rgb(0xFFB627);
inline constexpr Color kViolet = Rgb(0x7657D6);

inline void SetColor(cairo_t* cr, Color color) {
  cairo_set_source_rgba(cr, color.red, color.green, color.blue, color.alpha);
}

}  // namespace coloring::art
