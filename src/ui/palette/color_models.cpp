/*
 * Finds shades by their place in a family and judges colours by HSV, for marks that must stay
 * visible on them.
 */
#include "ui/palette/color_models.h"

#include <algorithm>

namespace coloring {

Color PrimaryColorModel::ShadeAt(SpecificColorRow row, int column) const {
  if (row == SpecificColorRow::top) return TopRowOfColors.at(column);
  return row == SpecificColorRow::bottom ? BottomRowOfColors.at(column) : MidRowOfColors.at(column);
}

bool PrimaryColorModel::ContainsColor(Color checkColor) const {
  const auto holds = [&](const auto& row) { return std::ranges::count(row, checkColor) > 0; };
  return holds(TopRowOfColors) || holds(MidRowOfColors) || holds(BottomRowOfColors);
}

Color DarkTintOf(Color color) {
  const Hsv hsv = color.ToHsv();
  // Below 0.1 saturation a colour counts as near grey and stays muted: white, with s 0, becomes s
  // 0.1 and v 0.5.
  return Color::FromHsv(hsv.s < 0.1f ? Hsv{hsv.h, 0.1f, 0.5f} : Hsv{hsv.h, 0.6f, 0.7f});
}

bool IsLight(Color color) {
  const Hsv hsv = color.ToHsv();
  // Both tests must pass: a pastel with s 0.3 and v 0.9 is light, while pure yellow, with s 1, is
  // not.
  return hsv.s < 0.5f && hsv.v > 0.75f;
}

}  // namespace coloring
