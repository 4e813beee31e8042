// What the palette offers: families of shades, and the places of the grid that shows one family at a time.
#pragma once

#include <array>

#include "engine/core/color.h"

namespace coloring {

enum class SpecificColorRow { top, middle, bottom };

struct PrimaryColorModel {
  bool IsDefault = false;  // Chosen for every new drawing.
  Color BaseColor;
  std::array<Color, 6> TopRowOfColors;
  std::array<Color, 7> MidRowOfColors;
  std::array<Color, 6> BottomRowOfColors;

  Color ShadeAt(SpecificColorRow row, int column) const;
  bool ContainsColor(Color checkColor) const;
};

struct SpecificColorButtonModel {
  SpecificColorRow Row = SpecificColorRow::middle;
  int Column = 0;
  bool IsDefault = false;  // Chosen along with a family.
  Color MainColor = kWhite;
};

// A colour of the same hue that stands out on a light one.
Color DarkTintOf(Color color);

// Whether a white mark would be lost on it.
bool IsLight(Color color);

}  // namespace coloring
