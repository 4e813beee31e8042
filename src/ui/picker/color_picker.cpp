/*
 * Keeps the colour as HSV; SetColor only stores it, while listeners hear of it once UpdateUI
 * raises the events.
 */
#include "ui/picker/color_picker.h"

#include <charconv>

#include "engine/core/log.h"

namespace coloring::Tintkit {

void ColorPicker::SetColor(Color color) {
  const float hue = hsv.h;
  hsv = HSV::ColorToHSV(color);
  if (NearlyEqual(color, kBlack) || NearlyEqual(color, kWhite)) hsv.h = hue;
}

void ColorPicker::SetColorByColorCode(std::string_view code) {
  constexpr std::size_t kLength = 7;
  if (code.size() != kLength || !code.starts_with('#')) Log::Warning("Can't get a color code.");
  std::uint32_t rgb = 0;
  // The size is tested first, so from_chars gets no range beyond the code. It must use up all six
  // digits: with "#12G456" it stops at G and the colour stays.
  if (code.size() < kLength || std::from_chars(&code[1], code.data() + kLength, rgb, 16).ptr != code.data() + kLength) {
    return Log::Info("Not three hexadecimal pairs: {}", code);
  }
  SetColor(Color::FromHex(rgb));
  UpdateUI();
}

void ColorPicker::Show(HSV hsvColor) {
  hsv = hsvColor;
  UpdateUI();
  GetNode().SetActive(true);
}

void ColorPicker::UpdateUI() {
  const Color color = GetColor();
  const float factor = outputMultiplier;
  OnChange.Raise({color.r * factor, color.g * factor, color.b * factor, color.a * factor});
  OnChange_Color.Raise(color);
  OnChange_HSV.Raise(hsv);
}

}  // namespace coloring::Tintkit
