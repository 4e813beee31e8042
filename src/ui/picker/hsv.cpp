/*
 * Converts between the picker's HSV and RGB, and finds the component that an axis names in either
 * model.
 */
#include "ui/picker/hsv.h"

#include <fmt/core.h>

namespace coloring::Tintkit {

HSV HSV::ColorToHSV(Color color) {
  const Hsv split = color.ToHsv();
  return {split.h, split.s, split.v, color.a};
}

Color HSV::HSVToColor(HSV hsv) { return Color::FromHsv({hsv.h, hsv.s, hsv.v}).WithAlpha(hsv.a); }

std::string HSV::ToString() const { return fmt::format("({},{},{},{})", h, s, v, a); }

// The pointer leads into the caller's object, so a write changes that object, and it is valid only
// as long as the object lives.
float* RgbComponent(Color& color, ColorAxis axis) {
  if (axis == ColorAxis::Red) return &color.r;
  if (axis == ColorAxis::Green) return &color.g;
  return axis == ColorAxis::Blue ? &color.b : nullptr;
}

float* HsvComponent(HSV& hsv, ColorAxis axis) {
  if (axis == ColorAxis::Hue) return &hsv.h;
  if (axis == ColorAxis::Saturation) return &hsv.s;
  if (axis == ColorAxis::Value) return &hsv.v;
  return axis == ColorAxis::Alpha ? &hsv.a : nullptr;
}

// Both models are copies here, so a read leaves the picker alone. For HSV::red(), Red gives 1,
// Green gives 0 and None gives whenNone.
float ValueAlong(ColorAxis axis, HSV hsv, float whenNone) {
  Color color = HSV::HSVToColor(hsv);
  if (const float* component = RgbComponent(color, axis)) return *component;
  if (const float* component = HsvComponent(hsv, axis)) return *component;
  return whenNone;
}

}  // namespace coloring::Tintkit
