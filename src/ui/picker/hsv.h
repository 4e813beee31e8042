// A colour as the picker holds it, and the axes along which it can be changed.
#pragma once

#include <functional>
#include <string>

#include "engine/core/color.h"

namespace coloring::Tintkit {

enum class ColorAxis { None, Red, Green, Blue, Hue, Saturation, Value, Alpha };

// Each from 0 to 1; hue 0 and 1 are both red.
struct HSV {
  float h = 0, s = 0, v = 0, a = 1;

  constexpr HSV() = default;
  constexpr HSV(float hue, float saturation, float value, float alpha = 1)
      : h(hue), s(saturation), v(value), a(alpha) {}

  // The two models stand for the same colour, so either goes where the other is asked for.
  explicit(false) HSV(Color color) : HSV(ColorToHSV(color)) {}
  explicit(false) operator Color() const { return HSVToColor(*this); }

  static constexpr HSV red() { return {0, 1, 1, 1}; }
  static HSV ColorToHSV(Color color);
  static Color HSVToColor(HSV hsv);

  std::string ToString() const;
  bool operator==(const HSV&) const = default;
};

// The component that an axis stands for; null for an axis of the other model, and for None. Alpha counts as HSV.
float* RgbComponent(Color& color, ColorAxis axis);
float* HsvComponent(HSV& hsv, ColorAxis axis);

float ValueAlong(ColorAxis axis, HSV hsv, float whenNone);

}  // namespace coloring::Tintkit

template <>
struct std::hash<coloring::Tintkit::HSV> {
  std::size_t operator()(const coloring::Tintkit::HSV& hsv) const {
    const std::hash<float> hash;
    return hash(hsv.h) ^ hash(hsv.s) ^ hash(hsv.v) ^ hash(hsv.a);
  }
};
